/*
 * Follows input from its two sources to what a game reads from Input after a frame. The first test
 * injects touches straight into Input and checks phase, position and delta step by step. The
 * second pushes real SDL events into the SDL queue, lets EventPump carry them into the world, and
 * steps one frame before reading touches, keys, text and the focus and pause hooks. In both, input
 * has to be queued before StepFrame to be seen in that frame.
 */
#include "engine/input/input.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/input/event_pump.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/window.hpp"
#include "tests/support/test_world.hpp"

namespace engine {
namespace {

// One frame of a touch script: what is injected before the frame, and what the frame shows.
struct TouchFrame {
    const char* name;
    // A plain function pointer, so the lambdas in the script cannot capture and get the Input as
    // their argument.
    void (*inject)(Input&);
    TouchPhase phase;
    Vector2 position;
    Vector2 delta;
};

TEST(Input, InjectedTouchesReachTheInputInTheirPhases) {
    // The rows build on each other and must stay in this order. Two moves in one frame merge into
    // one Moved touch whose delta is taken from the previous frame: (120, 65) minus (100, 50) is
    // (20, 15), not the last hop of (10, 5).
    const TouchFrame script[] = {
        {"began",
         [](Input& in) {
             in.InjectTouchBegan(0, {100, 50});
         },
         TouchPhase::Began,
         {100, 50},
         {0, 0}},
        {"moved twice",
         [](Input& in) {
             in.InjectTouchMoved(0, {110, 60});
             in.InjectTouchMoved(0, {120, 65});
         },
         TouchPhase::Moved,
         {120, 65},
         {20, 15}},
        {"still", [](Input&) {}, TouchPhase::Stationary, {120, 65}, {0, 0}},
        {"ended",
         [](Input& in) {
             in.InjectTouchEnded(0, {125, 65});
         },
         TouchPhase::Ended,
         {125, 65},
         {5, 0}},
    };
    TestWorld world;
    Input& input = world.system<Input>();
    for (const TouchFrame& f : script) {
        SCOPED_TRACE(f.name);
        f.inject(input);
        world.StepFrame();
        ASSERT_EQ(input.touchCount(), 1);
        EXPECT_EQ(input.GetTouch(0).phase, f.phase);
        EXPECT_EQ(input.GetTouch(0).position, f.position);
        EXPECT_EQ(input.GetTouch(0).deltaPosition, f.delta);
    }
    // An ended touch is reported for one frame, so a further step with nothing injected must leave
    // none.
    world.StepFrame();
    EXPECT_EQ(input.touchCount(), 0);
}

// Keeps both kinds of hook in one list, so their order relative to each other can be checked.
struct FocusProbe : Component {
    std::vector<std::string> seen;
    void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
    void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
};

TEST(Input, WindowEventsBecomeTouchesKeysTextAndApplicationState) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    TestWorld world;
    // The expected positions below depend on this size: it is the height used to flip y and the
    // scale for finger coordinates.
    world.system<Graphics>().SetScreenSize(800, 600);
    Window window;  // not opened: positions map one to one
    EventPump pump(world, window);
    Input& input = world.system<Input>();

    // Takes the event by value because SDL_PushEvent wants a pointer and copies what it finds
    // there. A result other than 1 means the event was filtered out or failed to queue.
    auto push = [](SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); };
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 100;
    push(e);
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    // An arbitrary device id. The game sees finger 1, since the held mouse already has 0.
    f.tfinger.fingerId = 77;
    f.tfinger.x = 0.5f;
    f.tfinger.y = 0.25f;
    push(f);
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = SDLK_ESCAPE;
    push(k);
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    std::strcpy(t.text.text, "hi");
    push(t);
    // Added before the pump runs, so that it exists when the window events are handled.
    auto& probe = world.CreateObject("Probe").Add<FocusProbe>();
    for (auto ev : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
        SDL_Event w{};
        w.type = SDL_WINDOWEVENT;
        w.window.event = static_cast<Uint8>(ev);
        push(w);
    }
    EXPECT_TRUE(pump.Pump());
    world.StepFrame();

    // The mouse is finger 0 with the origin moved to the bottom left; the touch is finger 1; losing
    // focus cancels the held mouse.
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    // SDL counts y down from the top, so 100 becomes 600 - 100 = 500.
    EXPECT_EQ(input.GetTouch(0).position, Vector2(10, 500));
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);
    // SDL gives finger positions as fractions of the window: 0.5 * 800 = 400, and (1 - 0.25) * 600
    // = 450.
    EXPECT_EQ(input.GetTouch(1).position, Vector2(400, 450));
    EXPECT_TRUE(input.backPressed());
    EXPECT_EQ(input.inputString(), "hi");
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"blur", "pause", "resume"}));

    SDL_Event q{};
    q.type = SDL_QUIT;
    push(q);
    // The return value tells the caller whether to go on, and a quit event turns it to false.
    EXPECT_FALSE(pump.Pump());
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
}  // namespace engine
