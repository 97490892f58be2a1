#pragma once
// AskYesNo: the device's dialog with a localised title and message and its own Yes and No buttons;
// `onYes` runs only on Yes.
#include <functional>
#include <string_view>

namespace engine {
class World;
}

namespace game {

void AskYesNo(engine::World& world, std::string_view titleKey, std::string_view messageKey,
              std::function<void()> onYes);

}  // namespace game
