/*
 * Records the events that UIEventListener sends and compares them with the expected sequence. Each
 * handler appends the object's name and the event to one shared list, so the order between
 * different objects can be checked too. Touches are injected through the fixture, one or more per
 * frame, and the list fills while the world steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_event_listener.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace engine::uitest {
namespace {

class Events : public UIFixture {
protected:
    std::vector<std::string> heard;

    void Listen(SceneObject& o) {
        auto& l = UIEventListener::Get(o);
        l.onPress += Delegate<SceneObject*, bool>::FromCallable(
            [this](SceneObject* s, bool on) { heard.push_back(s->name + (on ? " press" : " release")); });
        l.onHover += Delegate<SceneObject*, bool>::FromCallable(
            [this](SceneObject* s, bool on) { heard.push_back(s->name + (on ? " hover" : " unhover")); });
        l.onSelect += Delegate<SceneObject*, bool>::FromCallable(
            [this](SceneObject* s, bool on) { heard.push_back(s->name + (on ? " select" : " deselect")); });
        l.onClick += Delegate<SceneObject*>::FromCallable(
            [this](SceneObject* s) { heard.push_back(s->name + " click"); });
        // The distance is cut to a whole number and y is left out, so the expected strings stay
        // simple.
        l.onDrag += Delegate<SceneObject*, Vector2>::FromCallable([this](SceneObject* s, Vector2 d) {
            heard.push_back(s->name + " drag " + std::to_string(int(d.x)));
        });
    }
};

TEST_F(Events, ATapAndADragTellTheirObjectInOrder) {
    auto& a = Sprite("a", {-200, 0}, 100, 100);
    auto& b = Sprite("b", {200, 0}, 100, 100);
    Listen(a);
    Listen(b);
    // Listen has already called Get for this object, so this shows that a second call returns the
    // same component and does not add another.
    EXPECT_EQ(&UIEventListener::Get(a), a.Get<UIEventListener>());  // one listener per object
    world.StepFrame();

    Tap(kCenter + Vector2(-200, 0));
    world.StepFrame();  // the ended touch is reported for its last frame; then hover ends
    EXPECT_EQ(heard, (std::vector<std::string>{"a select", "a press", "a hover", "a release", "a click",
                                               "a unhover"}));
    heard.clear();

    // A drag that starts on b stays with b (no click), and the selection moves to b.
    Press(kCenter + Vector2(200, 0));
    Move(kCenter + Vector2(215, 0));
    Move(kCenter + Vector2(-200, 0));
    Release(kCenter + Vector2(-200, 0));
    // Drag distances are measured from the frame before, not from the press: 200 to 215 gives 15,
    // and 215 to -200 gives -415. Hover moves on to a, yet the release still goes to b, where the
    // press began. The old selection is dropped before the new one is announced.
    EXPECT_EQ(heard, (std::vector<std::string>{"a deselect", "b select", "b press", "b hover", "b drag 15",
                                               "b drag -415", "b unhover", "a hover", "b release"}));
}

TEST_F(Events, EachFingerPressesItsOwnObject) {
    auto& a = Sprite("a", {-200, 0}, 100, 100);
    auto& b = Sprite("b", {200, 0}, 100, 100);
    Listen(a);
    Listen(b);
    world.StepFrame();
    input.InjectTouchBegan(0, kCenter + Vector2(-200, 0));
    input.InjectTouchBegan(1, kCenter + Vector2(200, 0));
    world.StepFrame();
    // The second finger lifts first, so a click has to be matched to the object its own finger
    // pressed.
    input.InjectTouchEnded(1, kCenter + Vector2(200, 0));
    world.StepFrame();
    input.InjectTouchEnded(0, kCenter + Vector2(-200, 0));
    world.StepFrame();
    // Events are counted and not compared as a list, which leaves the order between the two
    // fingers open.
    auto count = [&](const std::string& what) { return std::count(heard.begin(), heard.end(), what); };
    EXPECT_EQ(count("a click"), 1);
    EXPECT_EQ(count("b click"), 1);
    EXPECT_EQ(count("b hover"), 0);  // hover follows the first finger only
}

TEST_F(Events, AnObjectDestroyedWhilePressedIsForgotten) {
    auto& a = Sprite("a", {0, 0}, 100, 100);
    Listen(a);
    world.StepFrame();
    Press(kCenter);
    world.Destroy(&a);
    // The destruction is completed by this frame, before the finger lifts. The recorded strings
    // are copies, so they can still be read, but the reference a must not be used from here on.
    world.StepFrame();
    Release(kCenter);
    EXPECT_EQ(ui.Raycast(kCenter), nullptr);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "a click"), 0);
}

}  // namespace
}  // namespace engine::uitest
