/*
 * Checks how code finds an implementation of an interface through the world without knowing the
 * class behind it. Components offer themselves in their creation hook and may withdraw in their
 * destroy hook; Ask returns the newest one still alive, or null. The tests follow that lookup
 * through delayed destruction, immediate destruction, the teardown of a whole world, and a service
 * that is no component.
 */
#include "engine/scene/providers.hpp"

#include <gtest/gtest.h>

#include "engine/object/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "tests/support/test_world.hpp"

namespace {

// What a lower library might ask of a higher one.
class Answers {
public:
    virtual int answer() const = 0;

protected:
    // Protected and not virtual: whoever gets an Answers pointer can ask it but cannot delete it.
    ~Answers() = default;
};

// Offers itself while it lives, as a higher component does.
struct Answerer : engine::Component, Answers {
    int value = 0;
    // Cleared by tests in which the provider dies while still on the list.
    bool withdraws = true;
    void OnCreate() override { world().providers().Offer<Answers>(*this); }
    void OnDestroy() override {
        if (withdraws) world().providers().Withdraw<Answers>(*this);
    }
    int answer() const override { return value; }
};

// Asks in its own teardown, as a component going away with the scene might.
struct AsksOnDestroy : engine::Component {
    // Points at a variable of the test, which must outlive the world because the hook may run in
    // the world's teardown.
    int* heard = nullptr;
    void OnDestroy() override {
        const Answers* a = engine::Ask<Answers>();
        *heard = a ? a->answer() : -1;
    }
};

TEST(Providers, TheNewestLiveProviderAnswersAndNobodyIsThereOnceAllAreGone) {
    engine::TestWorld world;
    EXPECT_EQ(engine::Ask<Answers>(), nullptr) << "a new world starts with none";
    auto& first = world.CreateObject("First").AddWith<Answerer>([](Answerer& a) { a.value = 1; });
    auto& second = world.CreateObject("Second").AddWith<Answerer>([](Answerer& a) { a.value = 2; });
    ASSERT_NE(engine::Ask<Answers>(), nullptr);
    EXPECT_EQ(engine::Ask<Answers>()->answer(), 2);
    EXPECT_EQ(world.providers().FindAll<Answers>().size(), 2u);
    // Destroy is carried out by the frame that follows, so the step is needed before asking again.
    world.Destroy(&second.sceneObject());
    world.StepFrame();
    EXPECT_EQ(engine::Ask<Answers>()->answer(), 1) << "the earlier one answers again";
    world.Destroy(&first.sceneObject());
    world.StepFrame();
    EXPECT_EQ(engine::Ask<Answers>(), nullptr);
}

TEST(Providers, AProviderDestroyedWithoutWithdrawingIsNeverHandedOut) {
    engine::TestWorld world;
    auto& forgetful = world.CreateObject("Forgetful").AddWith<Answerer>([](Answerer& a) {
        a.value = 7;
        a.withdraws = false;
    });
    EXPECT_EQ(engine::Ask<Answers>()->answer(), 7);
    // Takes effect at once, with no frame in between, so a stale entry would show in the very next
    // lookup.
    world.DestroyImmediate(&forgetful.sceneObject());
    EXPECT_EQ(engine::Ask<Answers>(), nullptr);
    EXPECT_TRUE(world.providers().FindAll<Answers>().empty());
}

TEST(Providers, ATeardownThatAsksMeetsOnlyLiveProviders) {
    int heard = 0;
    {
        engine::TestWorld world;
        auto& root = world.CreateObject("Scene");
        auto& asker = world.CreateObject("Asker");
        asker.transform().SetParent(&root.transform(), false);
        asker.AddWith<AsksOnDestroy>([&](AsksOnDestroy& a) { a.heard = &heard; });
        auto& answer = world.CreateObject("Answer");
        answer.transform().SetParent(&root.transform(), false);
        answer.AddWith<Answerer>([](Answerer& a) {
            a.value = 5;
            a.withdraws = false;
        });
        world.Destroy(&root);
        world.StepFrame();  // the asker goes first and still meets the provider
        EXPECT_EQ(heard, 5);
        // Reset so that the -1 expected at the end proves the last hook ran and found no provider.
        heard = 0;
        auto& late =
            world.CreateObject("Late").AddWith<AsksOnDestroy>([&](AsksOnDestroy& a) { a.heard = &heard; });
        (void)late;
    }  // the world goes: nothing is left to answer the last asker
    EXPECT_EQ(heard, -1);
}

TEST(Providers, AServiceAnswersUntilItWithdraws) {
    struct Service : Answers {
        int answer() const override { return 9; }
    } service;
    // Declared after the service, so the world is destroyed first and its list does not outlive
    // what it points to.
    engine::TestWorld world;
    world.providers().OfferService<Answers>(service);
    EXPECT_EQ(engine::Ask<Answers>(), &service);
    world.providers().OfferService<Answers>(service);  // offered twice, listed once
    EXPECT_EQ(world.providers().FindAll<Answers>().size(), 1u);
    world.providers().Withdraw<Answers>(service);
    EXPECT_EQ(engine::Ask<Answers>(), nullptr);
}

}  // namespace
