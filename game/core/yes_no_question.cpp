#include "game/core/yes_no_question.hpp"

#include <utility>

#include "engine/platform/host_activity.hpp"
#include "engine/platform/platform.hpp"
#include "engine/ui/localization.hpp"

namespace game {

void AskYesNo(engine::World& world, std::string_view titleKey, std::string_view messageKey,
              std::function<void()> onYes, std::function<void()> onNo) {
    engine::Localization& text = engine::Localization::Of(world);
    engine::HostActivity& host = engine::Platform::current().hostActivity();
    engine::AlertDialog dialog;
    // The button texts are the platform's own, in the device's language.
    dialog.negativeText = host.GetStringResource("no");
    dialog.positiveText = host.GetStringResource("yes");
    dialog.message = text.Get(messageKey);
    dialog.title = text.Get(titleKey);
    dialog.cancelable = true;  // the back key dismisses it
    dialog.onPositive = std::move(onYes);
    dialog.onNegative = std::move(onNo);
    host.ShowAlertDialog(std::move(dialog));
}

}  // namespace game
