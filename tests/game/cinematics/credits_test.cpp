/*
 * Steps a book of credits pages through a test world and checks when its pages, cameras and
 * closing objects switch, and which figures the save puts on the pages. Each test builds a Book,
 * which resets the shared save and scene-loader state, creates the object tree under an inactive
 * root and then activates it. A test then drives the book by time with RunTo, by messages with
 * Advance, or by the scrolling credit text. RunTo also collects the animator triggers, so a
 * trigger enters the list only when a frame is run after it was set.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/templates/distortion_rig.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/cinematics/credits/credits_controller.hpp"
#include "game/cinematics/credits/credits_scene.hpp"
#include "game/cinematics/credits/credits_stickman.hpp"
#include "game/cinematics/credits/credits_text.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/core/scenes/scene_loader.hpp"
#include "game/drawing/geometry/distortion.hpp"
#include "game/drawing/kinds/stickman_drawing.hpp"
#include "tests/game/actors/figure_record.hpp"
#include "tests/support/test_world.hpp"

namespace game {
namespace {

// 224 of these frames make exactly 3.5 s. A length such as 1/60 has no exact binary form, and its
// rounding errors could move an event to a neighbouring frame.
constexpr float kFrame = 1.0f / 64;  // frames that add up to whole seconds exactly

// What the book gives every figure's body rig.
std::shared_ptr<engine::AnimatorController> FigureController() {
    auto controller = std::make_shared<engine::AnimatorController>("Credits Figure");
    auto& layer = controller->AddLayer("Base");
    layer.AddState("Idle");
    // Each figure on the pages names this state as its actionClipName, and the figure test expects
    // the body's animator to be in it.
    layer.AddState("Walk");
    return controller;
}

std::shared_ptr<engine::AnimatorController> NextController() {
    auto controller = std::make_shared<engine::AnimatorController>("Credits Book");
    // No transition is added that could use the trigger up, so it stays set until Note reads and
    // clears it.
    controller->AddParameter("Next", engine::AnimatorParameterType::Trigger);
    controller->AddLayer("Base").AddState("Idle");
    return controller;
}

// The book as content builds it: pages with a figure each, two cameras with their textures, and the
// book's, camera's and glow's animators, whose "Next" triggers are noted with their times.
struct Book {
    // Declared first because the members below create their objects in it while they are
    // initialised. It is also destroyed last, after the plain pointers into it are gone.
    engine::TestWorld world;
    Messenger* bus = &world.CreateObject("Messenger").Add<Messenger>();
    engine::SceneObject& root = world.CreateObject("Credits");
    CreditsController* credits = nullptr;
    std::vector<engine::SceneObject*> pages;
    std::vector<engine::Camera*> cameras;
    std::vector<std::string> triggers;  // "book 3.50" and so on

    Book(int pageCount, std::vector<float> times, bool compound, bool byMessages = false,
         bool friendSaved = false, bool withFigure = false) {
        // The save manager and levelName outlive a single test, so what an earlier one left is
        // cleared here. The reset comes before friendSaved and the drawing are written, so that
        // both survive it.
        SaveGameManager::ResetForTests();
        SceneLoader::levelName.clear();
        SaveGameManager::instance().saveData.friendSaved = friendSaved;
        if (withFigure) SaveGameManager::instance().SaveDrawing(actors_test::FigureRecord(), 0);
        content::RegisterDistortionRig(world);
        // No loading screen: the requests for the title screen stay to be read, and the book stays.
        root.SetActive(false);  // built whole before the book starts, as a scene is
        for (int i = 0; i < 2; ++i) {
            auto& c = world.CreateObject("Page Camera " + std::to_string(i));
            c.transform().SetParent(&root.transform(), false);
            auto& camera = c.Add<engine::Camera>();
            // Each camera gets a texture of its own, different from those in the controller's
            // list, so a later match with that list shows that the controller assigned it.
            camera.targetTexture = std::make_shared<engine::RenderTexture>(64, 64);
            camera.SetEnabled(false);
            cameras.push_back(&camera);
        }
        for (int i = 0; i < pageCount; ++i) {
            auto& page = world.CreateObject("Page " + std::to_string(i));
            page.transform().SetParent(&root.transform(), false);
            // Page 0 stands at x = 100 and page 1 at x = 200, so no two pages share a place.
            page.transform().SetPosition({100.0f * static_cast<float>(i + 1), 0, 0});
            page.Add<CreditsScene>();
            for (StickmanType type : {StickmanType::Player, StickmanType::Friend}) {
                auto& figure = world.CreateObject(type == StickmanType::Player ? "Player" : "Friend");
                figure.transform().SetParent(&page.transform(), false);
                figure.AddWith<CreditsStickman>([&](CreditsStickman& s) {
                    s.stickmanType = type;
                    s.actionClipName = "Walk";
                });
            }
            pages.push_back(&page);
        }
        // Added after the pages and cameras because the callback collects pointers to them. The
        // lists keep the order of creation, so entry i belongs to Page i and Page Camera i.
        credits = &root.AddWith<CreditsController>([&](CreditsController& c) {
            c.controller = FigureController();
            c.times = std::move(times);
            c.compoundStartTimes = compound;
            c.advanceWithMessages = byMessages;
            for (auto* page : pages) c.scenes.emplace_back(page->Get<CreditsScene>());
            for (auto* camera : cameras) c.sceneCameras.emplace_back(camera);
            c.textures = {std::make_shared<engine::RenderTexture>(64, 64),
                          std::make_shared<engine::RenderTexture>(64, 64)};
            c.bookAnim = &Animated("Book");
            c.camAnim = &Animated("Camera Rig");
            c.glowAnim = &Animated("Glow");
            c.creditsContainer = &Hidden("Credit Lines");
            c.theEnd = &Hidden("The End");
        });
        // The book and glow animators start disabled, so finding the book's enabled later on is
        // the controller's doing.
        credits->bookAnim->SetEnabled(false);
        credits->glowAnim->SetEnabled(false);
        root.SetActive(true);
    }
    engine::Animator& Animated(const std::string& name) {
        auto& o = world.CreateObject(name);
        o.transform().SetParent(&root.transform(), false);
        auto& animator = o.Add<engine::Animator>();
        animator.SetController(NextController());
        return animator;
    }
    engine::SceneObject& Hidden(const std::string& name) {
        auto& o = world.CreateObject(name);
        o.transform().SetParent(&root.transform(), false);
        o.SetActive(false);
        return o;
    }
    float now() const { return world.time().time(); }
    void Note(const char* who, engine::Animator* animator) {
        if (!animator || !animator->GetTrigger("Next")) return;
        char line[32];
        std::snprintf(line, sizeof line, "%s %.2f", who, now());
        triggers.emplace_back(line);
        // Clearing it makes one setting give one entry. Left set, it would be noted again on every
        // later frame.
        animator->ResetTrigger("Next");
    }
    // Steps to `seconds`, noting the triggers after every frame.
    void RunTo(float seconds) {
        // The half-frame margin ends the run on the frame nearest the target. RunTo(3.49f) stops
        // at 223/64 = 3.484 and RunTo(3.51f) at 225/64 = 3.516, so such a pair lies on both sides
        // of an event at 3.5. A target already passed runs no frame.
        while (now() < seconds - kFrame / 2) {
            world.StepFrame(kFrame);
            // This order also decides how triggers of the same frame are listed: camera, then
            // book, then glow.
            Note("camera", credits->camAnim.get());
            Note("book", credits->bookAnim.get());
            Note("glow", credits->glowAnim.get());
        }
    }
    bool PageActive(int i) const { return pages[static_cast<size_t>(i)]->activeSelf(); }
    // Tests look at the pages right after this call with no frame in between, so they rely on the
    // message being handled inside Publish.
    void Advance(const char* text) { bus->Publish("credits", Message(credits, text)); }
};

// The first page comes at 3.5, the second at 3.5 + 4 = 7.5 and the end at 7.5 + 5 = 12.5. The
// camera's trigger comes one second before each of the book's.
TEST(Credits, ACompoundTimetableStartsEachPageAfterTheDurationsBeforeIt) {
    Book book(2, {4, 5, 6}, true);
    EXPECT_FALSE(book.PageActive(0)) << "pages wait inactive for the book";
    book.RunTo(3.49f);
    EXPECT_FALSE(book.PageActive(0));
    book.RunTo(3.51f);
    EXPECT_TRUE(book.PageActive(0));
    EXPECT_TRUE(book.credits->bookAnim->enabled());
    EXPECT_TRUE(book.cameras[0]->enabled());
    // On a timetable the index is still 0 while the first page shows, whereas after the first
    // advance message it is already 1.
    EXPECT_EQ(book.credits->instructionIndex, 0);
    book.RunTo(7.51f);
    EXPECT_TRUE(book.PageActive(1));
    EXPECT_EQ(book.credits->bookAnim->speed, 1);
    EXPECT_EQ(book.cameras[1]->targetTexture, book.credits->textures[1]);
    // Page 1 came at 7.5, so page 0 leaves at 7.5 + 3 = 10.5, and until then both are active.
    book.RunTo(10.49f);
    EXPECT_TRUE(book.PageActive(0));
    book.RunTo(10.51f);
    EXPECT_FALSE(book.PageActive(0)) << "the previous page goes off three seconds on";
    EXPECT_FALSE(book.cameras[0]->enabled());
    EXPECT_TRUE(book.cameras[1]->enabled());
    book.RunTo(12.6f);
    EXPECT_TRUE(book.credits->finished);
    EXPECT_TRUE(book.credits->creditsContainer->activeSelf());
    // The opening page adds no entry: the list begins with the move to the second page.
    EXPECT_EQ(book.triggers,
              (std::vector<std::string>{"camera 6.50", "book 7.50", "camera 11.50", "book 12.50"}));
}

// The values are used as they stand, with pages at 1 and 10 and the end at 30. As with the
// compound timetable, the first page sets no trigger.
TEST(Credits, AnAbsoluteTimetableStartsPagesAtItsTimesWithoutMovingTheCamera) {
    Book book(2, {1, 10, 30}, false);
    book.RunTo(1.01f);
    EXPECT_TRUE(book.PageActive(0));
    book.RunTo(10.01f);
    EXPECT_TRUE(book.PageActive(1));
    book.RunTo(30.01f);
    EXPECT_TRUE(book.credits->finished);
    EXPECT_EQ(book.triggers, (std::vector<std::string>{"book 10.00", "book 30.00"}));
}

TEST(Credits, FewerTimesThanPagesIsAnErrorAndNothingRuns) {
    Book book(2, {1}, false);
    // The error is in the log before any frame has run, so the counts are compared while the book
    // is being activated. The run to 5 s then goes well past the only time given, 1.
    EXPECT_TRUE(book.world.log().Has(engine::LogLevel::Error,
                                     "Number of scenes and number of timestamps don't match!"));
    book.RunTo(5);
    EXPECT_FALSE(book.PageActive(0));
    book.Advance("advance");
    EXPECT_FALSE(book.PageActive(0)) << "not listening either";
}

TEST(Credits, AdvanceMessagesTurnThePagesInOrderFromTheFirst) {
    // Two pages and the end take three times. The zeros fill those places but start nothing, since
    // pages are turned by messages here.
    Book book(2, {0, 0, 0}, false, true);
    book.RunTo(5);
    EXPECT_FALSE(book.PageActive(0)) << "no timetable";
    book.Advance("advance");
    EXPECT_TRUE(book.PageActive(0));
    EXPECT_EQ(book.credits->instructionIndex, 1)
        << "a second advance shows the next page, not the first again";
    book.Advance("advance");
    EXPECT_TRUE(book.PageActive(1));
    EXPECT_EQ(book.credits->instructionIndex, 2);
    book.Advance("advance");
    EXPECT_TRUE(book.credits->finished);
    book.Advance("nonsense");
    EXPECT_EQ(book.credits->instructionIndex, 3);
}

TEST(Credits, NoCamerasOrTexturesStillPlayThePages) {
    Book book(2, {0, 0, 0}, false, true);
    // Both lists are emptied before the first message, so no page is ever shown with a camera. All
    // three advances come at time 0, which puts page 0's switch-off at 3 s, before the check at 4
    // s.
    book.credits->sceneCameras.clear();
    book.credits->textures.clear();
    for (int i = 0; i < 3; ++i) book.Advance("advance");
    EXPECT_TRUE(book.PageActive(1));
    book.RunTo(4);
    EXPECT_FALSE(book.PageActive(0));
    EXPECT_EQ(book.credits->cameraIndex, 0);
}

TEST(Credits, PagesShowThePlayersOwnFigureAndTheFriendOnlyWhenSaved) {
    struct Case {
        bool friendSaved;
        bool drawn;
    };
    // The cases are a figure without a friend, both, and a friend without a figure. The trace
    // prints the two flags as digits, so "10" is the last case.
    for (const Case c : {Case{false, true}, Case{true, true}, Case{true, false}}) {
        SCOPED_TRACE(std::to_string(c.friendSaved) + std::to_string(c.drawn));
        Book book(2, {0, 0, 0}, false, true, c.friendSaved, c.drawn);
        // This has to follow the construction of Book, whose constructor resets the save. The
        // friend's record is the player's figure with only the type changed.
        if (c.friendSaved)
            SaveGameManager::instance().SaveDrawing(
                [] {
                    DrawingData d = actors_test::FigureRecord();
                    d.type = DrawingType::Friend;
                    return d;
                }(),
                0);
        // Both pages are turned before the single frame, after which the bodies must exist and an
        // unsaved friend must be gone from each page.
        for (int i = 0; i < 2; ++i) book.Advance("advance");
        book.world.StepFrame(kFrame);
        for (auto* page : book.pages) {
            engine::SceneObject* player = page->FindChild("Player");
            engine::SceneObject* friendFigure = page->FindChild("Friend");
            ASSERT_NE(player, nullptr);
            // The Player object stays on the page even without a drawing; only its body is null
            // then.
            auto* body = player->Get<CreditsStickman>()->body();
            EXPECT_EQ(body != nullptr, c.drawn) << "the player's selected drawing, or nothing";
            if (body) {
                EXPECT_FALSE(body->lines.empty());
                EXPECT_EQ(body->transform().parent(), &player->transform());
                ASSERT_TRUE(body->distortion);
                EXPECT_EQ(body->distortion->animator->currentStateName(), "Walk");
            }
            EXPECT_EQ(friendFigure != nullptr, c.friendSaved)
                << "the friend is removed when it was not saved";
        }
    }
}

TEST(Credits, TheLinesEndTheBookAndBothAskForTheTitleScreen) {
    Book book(1, {0, 0}, false, true);
    auto& text = book.world.CreateObject("Credit Text");
    auto& last = book.world.CreateObject("Last Line");
    last.transform().SetParent(&text.transform(), false);
    // The last line moves with its parent at 1 unit per second, so it goes from y = -1 to the top
    // at 0.5 in 1.5 s. The checks at 1.4 and 1.6 lie on either side of that.
    last.transform().SetLocalPosition({0, -1, 0});
    auto& top = book.world.CreateObject("Top");
    top.transform().SetPosition({0, 0.5f, 0});
    auto& scroll = text.AddWith<CreditsText>([&](CreditsText& t) {
        t.speed = 1;
        t.lastObject = &last.transform();
        t.top = &top.transform();
        t.titleScreenOnEnd = true;
    });
    book.RunTo(1.4f);
    EXPECT_TRUE(scroll.enabled());
    EXPECT_NEAR(text.transform().position().y, 1.4f, 0.03f);
    book.RunTo(1.6f);
    EXPECT_FALSE(scroll.enabled()) << "passed the top: the book is told";
    // The text really stopped slightly earlier, near 1.5 s, so delays of 5 and 8 s counted from
    // there are over by the checks at 5.1 and 8.1.
    const float ended = book.now();
    book.RunTo(ended + 5.1f);
    // No advance message was sent in this test, so the text alone brought the book to its end.
    EXPECT_TRUE(book.credits->theEnd->activeSelf());
    EXPECT_EQ(SceneLoader::levelName, "TitleScreen") << "asked by the text after 5 s";
    EXPECT_EQ(book.triggers.size(), 3u) << "camera, then the book and the glow closing";
    // Emptied so that the last check can pass only if the title screen is requested a second time.
    SceneLoader::levelName.clear();
    book.RunTo(ended + 8.1f);
    EXPECT_EQ(SceneLoader::levelName, "TitleScreen") << "and again by the book after 8 s";
}

}  // namespace
}  // namespace game
