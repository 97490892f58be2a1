#include "game/core/yes_no_question.hpp"

#include <utility>

#include "engine/platform/host_activity.hpp"
#include "engine/platform/platform.hpp"
#include "engine/ui/localization.hpp"

namespace game {

void AskYesNo(engine::World& world, std::string_view titleKey, std::string_view messageKey,
              std::function<void()> onYes) {
    engine::Localization& text = engine::Localization::Of(world);
    engine::HostActivity& host = engine::Platform::current().hostActivity();
    engine::AlertDialog dialog;
    dialog.title = text.Get(titleKey);
    dialog.message = text.Get(messageKey);
    dialog.positiveText = host.GetStringResource("yes");
    dialog.negativeText = host.GetStringResource("no");
    dialog.onPositive = std::move(onYes);
    host.ShowAlertDialog(std::move(dialog));
}

}  // namespace game
