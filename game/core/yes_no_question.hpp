#pragma once
// AskYesNo: the device's dialog with a localised title and message and its own Yes and No buttons.
// `onYes` runs only on Yes and `onNo` only on No; a button without an action just closes the dialog,
// and the back key closes it running neither. A phone runs the actions on its interface thread, so
// an action may only set something the main thread reads (an atomic flag).
#include <functional>
#include <string_view>

namespace engine {
class World;
}

namespace game {

void AskYesNo(engine::World& world, std::string_view titleKey, std::string_view messageKey,
              std::function<void()> onYes, std::function<void()> onNo = {});

}  // namespace game
