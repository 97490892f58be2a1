#pragma once
// UILogInButton: the title screen's log-in/log-out toggle for the platform's game service. Its label
// says what a press does; a press signs in or out, with the title screen's spinner shown until the
// answer has settled, and a second press meanwhile is ignored. Each refresh lets the title screen
// show its achievements button exactly while signed in.
#include "engine/object/component.hpp"
#include "engine/object/entry_points.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class UILabel;
}

namespace game {

class UILogInButton : public engine::Component {
public:
    static constexpr float kSettleSeconds = 0.25f;

    void OnCreate() override;

    void Refresh();
    // Bound to the button's click.
    void OnClick() { ToggleSignIn(); }
    void ToggleSignIn();
    bool signInBusy() const { return _signInBusy; }

    static void RegisterEntryPoints(engine::EntryPoints<UILogInButton> e) {
        e.add("OnClick", &UILogInButton::OnClick);
        e.add("Refresh", &UILogInButton::Refresh);
    }

private:
    void SignInFinished();
    engine::Routine WaitForSignInSettle();
    void ShowSpinner(bool shown);

    engine::Ref<engine::UILabel> _label;
    bool _signInBusy = false;
};

}  // namespace game
