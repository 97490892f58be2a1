#pragma once
// ControlPanel: the mine's panel. It plays its button and lever animations until it is crushed,
// for good, by the content's switch or a "Crush" message on the "ControlPanel" channel.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Animator;
}

namespace game {

class Message;

class ControlPanel : public engine::Component {
public:
    static constexpr const char* kChannel = "ControlPanel";
    static constexpr const char* kCrush = "Crush";

    // Content switches, polled and cleared every frame.
    bool buttonTrigger = false;
    bool switch1Trigger = false;
    bool switch2Trigger = false;
    bool crushTrigger = false;

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void Button();
    void Switch(int number);
    void Crush();
    void OnControlPanelMessage(const Message& message);
    bool crushed() const { return _crushed; }

    static void DescribeFields(engine::Fields<ControlPanel> f);
    static void RegisterEntryPoints(engine::EntryPoints<ControlPanel> e) {
        e.add("Button", &ControlPanel::Button);
        e.add("Switch", &ControlPanel::Switch);
        e.add("Crush", &ControlPanel::Crush);
    }

private:
    engine::Ref<engine::Animator> _anim;
    bool _crushed = false;
    bool _subscribed = false;
};

}  // namespace game
