/*
 * Builds and registers a small page around one component, which polls the back key and rewrites a
 * status label each frame. The button reaches that component by entry point name, not by a direct
 * call. Objects are made in the order they refer to each other: the label, then the page that
 * writes it, then the button that calls the page.
 */
#include "content/scenes/window_demo.hpp"

#include "content/scenes/scene_kit.hpp"
#include "engine/input/input.hpp"
#include "engine/object/component.hpp"
#include "engine/object/entry_points.hpp"
#include "engine/object/log.hpp"
#include "engine/object/ref.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/platform/host_activity.hpp"
#include "engine/platform/platform.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_hit_box.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"

namespace content {

namespace {

using engine::Color;

const Color kPaper{0.96f, 0.93f, 0.86f, 1.0f};
const Color kInk{0.12f, 0.11f, 0.10f, 1.0f};

class WindowDemoPage : public engine::Component {
public:
    engine::Ref<engine::UILabel> state;

    // Reads the flag from the display each frame, so the label also follows a change that did not
    // come from the button.
    void OnFrame() override {
        auto& platform = engine::Platform::current();
        if (world().system<engine::Input>().backPressed()) AskToQuit(platform);
        if (auto* label = state.get()) {
            label->text = _answer + (platform.display.fullScreen() ? "Full screen: on" : "Full screen: off");
        }
    }
    void ToggleFullScreen() {
        auto& display = engine::Platform::current().display;
        display.SetFullScreen(!display.fullScreen());
    }

    // The string must match the one in the button's click call in BuildWindowDemo, which finds the
    // method by this name.
    static void RegisterEntryPoints(engine::EntryPoints<WindowDemoPage> e) {
        e.add("ToggleFullScreen", &WindowDemoPage::ToggleFullScreen);
    }

private:
    void AskToQuit(engine::Platform& platform) {
        // The answer arrives through a callback, so it holds a Ref and tests it before touching
        // the page, which may be gone by then.
        engine::Ref<WindowDemoPage> self(this);
        platform.hostActivity().ShowAlertDialog({"Quit?", "Are you sure?", "Yes", "No", true,
                                                 [] { engine::Platform::current().hostActivity().Quit(); },
                                                 [self] {
                                                     if (self) self->_answer = "You stayed.   ";
                                                 }});
    }

    // Empty until "No" is chosen, then kept as a prefix: "You stayed.   Full screen: on".
    std::string _answer;
};

void BuildWindowDemo(engine::Scene& scene) {
    engine::SceneObject& ui = BuildPlainStandIn(scene, kPaper);
    AddLabel(ui, "Title", "Escape asks before quitting", {0, 220}, 36);
    engine::UILabel& state = AddLabel(ui, "State", "", {0, -160}, 28);

    engine::UISprite& button =
        AddPanel(ui, "Full Screen Button", {0, 0}, 360, 110, Color(0.99f, 0.98f, 0.95f, 1), 2);
    // Larger than the button by 12 each way and one depth lower, so a rim of 6 shows on every
    // side.
    AddPanel(button.sceneObject(), "Outline", {0, 0}, 372, 122, kInk, 1);
    AddLabel(button.sceneObject(), "Caption", "Full screen", {0, 0}, 32);
    button.sceneObject().Add<engine::UIHitBox>();
    auto& page = scene.Create("Window Demo Page").AddWith<WindowDemoPage>([&](WindowDemoPage& p) {
        p.state = engine::Ref<engine::UILabel>(&state);
    });
    button.sceneObject().AddWith<engine::UIButton>([&](engine::UIButton& b) {
        b.onClick.calls.push_back({engine::Ref<engine::Object>(&page), "ToggleFullScreen", {}});
    });
}

}  // namespace

void RegisterWindowDemo(engine::SceneManager& scenes) {
    scenes.Register(kWindowDemoScene, -1, BuildWindowDemo);
}

}  // namespace content
