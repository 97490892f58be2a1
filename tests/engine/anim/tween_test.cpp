/*
 * Steps animated properties through fixed frames and checks both a tween's progress factor and the
 * value it writes to its object. Each test builds its own TestWorld, attaches a tween with its
 * settings filled in by a callback, steps a known number of frames and compares the result with
 * simple arithmetic. Finishing is watched through FinishCounter, colour output through Swatch, and
 * the last test checks curve evaluation alone, without a world. Frame counts often run past the
 * end on purpose, to show that a finished tween holds its end value.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/tween_color.hpp"
#include "engine/anim/tween_position.hpp"
#include "engine/anim/tween_rotation.hpp"
#include "engine/anim/tween_scale.hpp"
#include "tests/support/test_world.hpp"

namespace engine {
namespace {

// Counts how often a tween's finished list ran.
class FinishCounter : public Component {
public:
    int count = 0;
    void Finished() { ++count; }
    static void RegisterEntryPoints(EntryPoints<FinishCounter> e) {
        e.add("Finished", &FinishCounter::Finished);
    }
};

// A stand-in for a widget: something with a colour.
class Swatch : public Component, public IColorTarget {
public:
    Color value = Color::white();
    Color color() const override { return value; }
    void SetColor(const Color& c) override { value = c; }
};

// Over one second x goes from 0 to 10, so x is ten times the factor and the two can be checked
// against each other. Pass false for realTime to make the tween follow the world's time scale.
TweenPosition& AddSlide(SceneObject& o, bool realTime = true) {
    return o.AddWith<TweenPosition>([&](TweenPosition& t) {
        t.from = Vector3(0.0f);
        t.to = Vector3(10, 0, 0);
        t.duration = 1;
        t.ignoreTimeScale = realTime;
    });
}

TEST(Tween, RealTimeTweenRunsForwardAndReverseFromMidwayUnderAStoppedClock) {
    TestWorld world;
    world.time().timeScale = 0;  // a menu is open
    auto& bar = world.CreateObject("Bar");
    auto& tween = AddSlide(bar);
    auto& counter = bar.Add<FinishCounter>();
    tween.onFinished.AddListener(Bind(&counter, &FinishCounter::Finished));

    // Five frames of 0.1 s in a one-second tween give factor 0.5 and x = 5, although the time
    // scale is 0.
    world.StepFrames(5, 0.1f);
    EXPECT_NEAR(tween.factor(), 0.5f, 1e-4f);
    EXPECT_NEAR(bar.transform().localPosition().x, 5.0f, 1e-3f);

    tween.PlayReverse();  // from where it is, not from the far end
    world.StepFrames(2, 0.1f);
    EXPECT_NEAR(tween.factor(), 0.3f, 1e-4f);
    EXPECT_NEAR(bar.transform().localPosition().x, 3.0f, 1e-3f);
    EXPECT_EQ(counter.count, 0);

    // Only three frames are needed to get from 0.3 back to 0. The other seven show that the factor
    // stops at 0, that the tween disables itself and that the finished list doesn't run again.
    world.StepFrames(10, 0.1f);
    EXPECT_FLOAT_EQ(tween.factor(), 0.0f);
    EXPECT_FLOAT_EQ(bar.transform().localPosition().x, 0.0f);
    EXPECT_EQ(counter.count, 1);
    EXPECT_FALSE(tween.enabled());

    // The tween is disabled by now, so PlayForward also has to enable it again.
    tween.PlayForward();
    world.StepFrames(15, 0.1f);
    EXPECT_FLOAT_EQ(bar.transform().localPosition().x, 10.0f);
    EXPECT_EQ(counter.count, 2);  // once per play
}

TEST(Tween, GameTimeTweenHoldsWhileTimeIsStopped) {
    TestWorld world;
    auto& bar = world.CreateObject("Bar");
    auto& tween = AddSlide(bar, false);
    world.StepFrames(2, 0.1f);
    world.time().timeScale = 0;
    world.StepFrames(5, 0.1f);
    EXPECT_NEAR(tween.factor(), 0.2f, 1e-4f);
    // At half speed two frames of 0.1 s add only 0.1, taking the factor from 0.2 to 0.3. The five
    // frames at scale 0 added nothing.
    world.time().timeScale = 0.5f;
    world.StepFrames(2, 0.1f);
    EXPECT_NEAR(tween.factor(), 0.3f, 1e-4f);
}

TEST(Tween, FinishedListCallsBoundEntryPointsOnceAndMayReplay) {
    TestWorld world;
    auto& bar = world.CreateObject("Bar");
    auto& tween = AddSlide(bar);
    auto& counter = bar.Add<FinishCounter>();
    // This call is stored as a target and a name, so it reaches the counter through the name
    // registered in RegisterEntryPoints and not through a bound delegate.
    tween.onFinished.calls.push_back({Ref<Object>(&counter), "Finished", {}});
    world.StepFrames(30, 0.1f);
    EXPECT_EQ(counter.count, 1);

    // A listener that plays the tween back from inside the finished list.
    tween.onFinished.AddListener(Delegate<>::FromCallable([&] { tween.PlayReverse(); }));
    tween.PlayForward();  // already at the end: finishes on its next frame
    // Finishing must not switch off a play that a listener has just started. The counter is told
    // first, then PlayReverse runs, and the tween is still enabled after the frame.
    world.StepFrame(0.1f);
    EXPECT_EQ(counter.count, 2);
    EXPECT_TRUE(tween.enabled());
    // Three frames back from 1 give 0.7.
    world.StepFrames(3, 0.1f);
    EXPECT_NEAR(tween.factor(), 0.7f, 1e-4f);
}

TEST(Tween, StylesWrapOrBounce) {
    struct Case {
        TweenStyle style;
        float seconds;
        float factor;
        bool enabled;
    };
    // One pass takes the default one second. After 1.4 s Once is held at 1 and disabled, Loop has
    // begun again and is at 0.4, and PingPong is on its way back at 1 - 0.4 = 0.6. After 2.2 s
    // PingPong has gone there and back and is at 0.2 going up.
    const Case cases[] = {
        {TweenStyle::Once, 1.4f, 1.0f, false},
        {TweenStyle::Loop, 1.4f, 0.4f, true},
        {TweenStyle::PingPong, 1.4f, 0.6f, true},
        {TweenStyle::PingPong, 2.2f, 0.2f, true},
    };
    for (const Case& c : cases) {
        TestWorld world;
        auto& o = world.CreateObject("Pulse");
        auto& tween = o.AddWith<TweenScale>([&](TweenScale& t) {
            t.from = Vector3(1.0f);
            t.to = Vector3(2.0f);
            t.style = c.style;
        });
        world.StepSeconds(c.seconds, 0.1f);
        EXPECT_NEAR(tween.factor(), c.factor, 1e-3f) << static_cast<int>(c.style) << " " << c.seconds;
        EXPECT_EQ(tween.enabled(), c.enabled);
        EXPECT_NEAR(o.transform().localScale().x, 1.0f + c.factor, 1e-3f);
    }
}

TEST(Tween, DelayCurveAndFactor) {
    TestWorld world;
    auto& o = world.CreateObject("Spin");
    auto& tween = o.AddWith<TweenRotation>([](TweenRotation& t) {
        t.from = Vector3(0.0f);
        t.to = Vector3(0, 0, 90);
        t.delay = 0.5f;
        t.curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    });
    // These five frames use up the 0.5 s delay exactly, so progress starts with the next one.
    world.StepFrames(5, 0.1f);
    EXPECT_FLOAT_EQ(tween.factor(), 0.0f);
    // Halfway is where the eased curve meets the straight line, so 45 degrees holds for both.
    world.StepFrames(5, 0.1f);
    EXPECT_NEAR(tween.factor(), 0.5f, 1e-4f);
    EXPECT_NEAR(Quat::EulerAngles(o.transform().localRotation()).z, 45.0f, 1e-2f);
    // Factor 0.6 eases to 3 x 0.36 - 2 x 0.216 = 0.648, about 58 degrees, where a linear tween
    // would be at 54.
    world.StepFrame(0.1f);
    // Eased: slower than linear away from the middle is faster near it.
    EXPECT_GT(Quat::EulerAngles(o.transform().localRotation()).z, 54.0f);

    // Setting the factor writes the rotation at once, without a frame. The curve gives 0.15625 at
    // 0.25, so the angle is about 14 degrees.
    tween.SetFactor(0.25f);
    EXPECT_NEAR(Quat::EulerAngles(o.transform().localRotation()).z, 90.0f * (3 * 0.0625f - 2 * 0.015625f),
                1e-2f);
    tween.SetEnabled(false);
    // Resetting also writes the start value at once, even on a disabled tween.
    tween.ResetToBeginning();
    EXPECT_FLOAT_EQ(tween.factor(), 0.0f);
    EXPECT_NEAR(Quat::EulerAngles(o.transform().localRotation()).z, 0.0f, 1e-3f);
}

TEST(Tween, ColourAndAlphaDriveTheObjectsColourTarget) {
    TestWorld world;
    auto& o = world.CreateObject("Label");
    auto& swatch = o.Add<Swatch>();
    auto& colour = o.AddWith<TweenColor>([](TweenColor& t) {
        t.from = Color::black();
        t.to = Color::white();
    });
    world.StepFrames(5, 0.1f);
    EXPECT_NEAR(swatch.value.g, 0.5f, 1e-3f);
    // Left enabled, the colour tween would go on writing green while the fade runs, and the
    // alpha-only check below would fail.
    colour.SetEnabled(false);

    auto& fade = o.AddWith<TweenAlpha>([](TweenAlpha& t) {
        t.from = 1;
        t.to = 0;
        t.duration = 0.5f;
    });
    world.StepFrames(10, 0.1f);
    EXPECT_NEAR(swatch.value.a, 0.0f, 1e-5f);
    EXPECT_NEAR(swatch.value.g, 0.5f, 1e-3f);  // alpha only
    EXPECT_FALSE(fade.enabled());

    auto& bare = world.CreateObject("Bare");
    bare.Add<TweenAlpha>();
    // Three frames but one message: the missing colour target is reported once and not on every
    // frame.
    world.StepFrames(3);
    EXPECT_EQ(world.log().Count("has nothing with a colour to tween"), 1);
}

// A fade found its colour before the copy was made: the copy's fade drives the copy's colour.
TEST(Tween, ACopiedFadeDrivesTheCopysColourNotTheOriginals) {
    TestWorld world;
    auto& o = world.CreateObject("Label");
    auto& swatch = o.Add<Swatch>();
    o.AddWith<TweenAlpha>([](TweenAlpha& t) {
        t.from = 1;
        t.to = 0;
        t.duration = 1.0f;
    });
    // Two frames let the original fade run first, leaving its factor at 0.2 and the alpha at 0.8.
    world.StepFrames(2, 0.1f);
    SceneObject& copy = world.Instantiate(o, Vector3(0.0f), Quat::Identity());
    // With the original's own fade off, only the copy's fade could still change the original
    // colour.
    o.Get<TweenAlpha>()->SetEnabled(false);
    float original = swatch.value.a;
    world.StepFrames(3, 0.1f);
    EXPECT_FLOAT_EQ(swatch.value.a, original);
    // The copy goes on from the progress it was copied with: 0.2 + 0.3 gives alpha 0.5, under the
    // limit of 0.6. A fade starting over would only have reached 0.7.
    EXPECT_LT(copy.Get<Swatch>()->value.a, original - 0.2f);
}

TEST(Tween, EntryPointsPlayByName) {
    TestWorld world;
    auto& bar = world.CreateObject("Bar");
    auto& tween = AddSlide(bar);
    world.StepFrames(20, 0.1f);
    ASSERT_FLOAT_EQ(tween.factor(), 1.0f);
    // Call returns true when it found the name. The tween had finished, and four frames back from
    // 1 give 0.6.
    EXPECT_TRUE(tween.Call("PlayReverse"));
    world.StepFrames(4, 0.1f);
    EXPECT_NEAR(tween.factor(), 0.6f, 1e-4f);
}

TEST(AnimationCurve, EvaluatesBetweenAndBeyondKeys) {
    struct Case {
        AnimationCurve curve;
        float t;
        float expected;
    };
    // Before the first key and after the last one the curve holds the end value, so t = -1 gives 0
    // and t = 3 gives 4. The polyline is halfway down from 10 to 0 at 1.5, and a curve without
    // keys gives 0.
    const Case cases[] = {
        {AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1.0f},
        {AnimationCurve::Linear(0, 0, 2, 4), -1.0f, 0.0f},
        {AnimationCurve::Linear(0, 0, 2, 4), 3.0f, 4.0f},
        {AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {AnimationCurve::Polyline({{0, 0}, {1, 10}, {2, 0}}), 1.5f, 5.0f},
        {AnimationCurve::Constant(0, 1, 7), 0.3f, 7.0f},
        {AnimationCurve(), 0.3f, 0.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5f) << c.t;
}

}  // namespace
}  // namespace engine
