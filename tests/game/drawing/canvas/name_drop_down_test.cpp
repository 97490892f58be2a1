// The naming drop-down and its field: the drawing is named as the player types, an empty field gives
// the kind's own name, names are held to twelve characters, and naming the intro's figure names the
// player, starts the next cutscene and asks for the friend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/tween_color.hpp"
#include "engine/anim/tween_position.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/ui/ui_input.hpp"
#include "engine/ui/ui_label.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/drawing/canvas/ui_draw_controls.hpp"
#include "game/drawing/canvas/ui_name_drop_down.hpp"
#include "game/drawing/canvas/ui_name_field.hpp"
#include "game/drawing/kinds/stickman_drawing.hpp"
#include "tests/game/drawing/canvas_fixture.hpp"
#include "tests/support/fake_providers.hpp"

namespace {

using game::DrawingType;
using game::UINameDropDown;

// Notes every text published on "cutscene".
struct Listener : engine::Component {
    std::vector<std::string> heard;
    // Keeps repeats and arrival order, so a text published twice shows up as two entries.
    void Hear(const game::Message& m) { heard.push_back(m.message); }
};

class Naming : public canvas_test::CanvasScene {
protected:
    UINameDropDown& dropDown() { return *UINameDropDown::instance; }
    engine::UIInput& field() { return *world.Find<game::UINameField>(true)->GetComponent<engine::UIInput>(); }
    // The blink is a colour tween on the input's own object, so its enabled flag tells whether the
    // field is blinking.
    bool blinking() { return field().GetComponent<engine::TweenColor>()->enabled(); }
    std::string title() { return dropDown().nameYourDrawingText->text; }

    // A drawing of `kind` started on the canvas outside the intro, drawn and Done pressed.
    void DrawAndPressDone(DrawingType kind, const char* name = nullptr) {
        // Must be cleared before Load, which would otherwise set up the intro, where naming
        // follows other rules.
        intro = false;
        Load();
        manager().NewSketchbookDrawing(kind, 0, true);
        world.StepFrame();
        // Named before Done is pressed, because the field takes its opening text from the
        // drawing's name. Without a name the drawing keeps the one it was created with.
        if (name) current()->sceneObject().name = name;
        Stroke({OnCanvas(-1, 0), OnCanvas(0, 1), OnCanvas(1, 0)});
        game::UIDrawControls::instance->Complete();
        world.StepFrame();
    }
    void Type(const std::string& text) {
        // The injected text reaches the field during the next frame, hence the step before a test
        // looks at the result.
        input().InjectText(text);
        world.StepFrame();
    }
};

TEST_F(Naming, ANewPickaxeOpensAnEmptyBlinkingFieldAndEachTypedCharacterRenamesIt) {
    DrawAndPressDone(DrawingType::Pickaxe);
    ASSERT_TRUE(dropDown().sceneObject().activeSelf());
    EXPECT_EQ(title(), "NAME YOUR PICKAXE");
    // The drawing is still called after its kind, which counts as not yet named, so the field
    // opens empty rather than with "Pickaxe".
    EXPECT_EQ(field().value(), "");
    EXPECT_TRUE(field().isSelected());
    EXPECT_TRUE(blinking());
    EXPECT_EQ(current()->sceneObject().name, "Pickaxe");

    Type("A");
    EXPECT_EQ(current()->sceneObject().name, "A");
    EXPECT_FALSE(blinking());
    // One character is already in the field and these eleven bring it to exactly twelve, the
    // longest name accepted.
    Type("xe of Dooms");  // twelve characters in all
    EXPECT_EQ(current()->sceneObject().name, "Axe of Dooms");
    Type("!");  // a thirteenth is refused
    EXPECT_EQ(field().value(), "Axe of Dooms");
    EXPECT_EQ(current()->sceneObject().name, "Axe of Dooms");
}

struct ProposedCase {
    // Becomes the test's name suffix, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    DrawingType kind;
    const char* drawingName;
    const char* shown;  // also the drawing's name afterwards; empty: it keeps its kind's name
};

class ProposedNames : public Naming, public ::testing::WithParamInterface<ProposedCase> {};

TEST_P(ProposedNames, TheFieldOpensWithTheDrawingsOwnNameCutToTwelveCharacters) {
    const ProposedCase c = GetParam();
    DrawAndPressDone(c.kind, c.drawingName);
    EXPECT_EQ(field().value(), c.shown);
    // Tests the first character of the expected text. For the sword called "Sword" the field is
    // empty and the name falls back to the kind's; for the long key the drawing itself is renamed
    // to "Key of the N", not just shown that way.
    EXPECT_EQ(current()->sceneObject().name, *c.shown ? std::string(c.shown) : game::ToString(c.kind));
    EXPECT_TRUE(field().isSelected());
}

// The accented name is cut after seven letters, a space and four more. That is twelve letters but
// sixteen bytes in UTF-8, so a limit counted in bytes would cut it short.
INSTANTIATE_TEST_SUITE_P(
    Drawings, ProposedNames,
    ::testing::Values(
        ProposedCase{"NamedByThePlayer", DrawingType::Sword, "Blade", "Blade"},
        ProposedCase{"NamedAfterItsKind", DrawingType::Sword, "Sword", ""},
        ProposedCase{"ReceivedWithALongName", DrawingType::Key, "Key of the Northern Gate", "Key of the N"},
        // whole letters are counted, not bytes
        ProposedCase{"LongWithAccents", DrawingType::Key, "\u00dcn\u00efc\u00f6d\u00e9 Schl\u00fcssel",
                     "\u00dcn\u00efc\u00f6d\u00e9 Schl"}),
    [](const ::testing::TestParamInfo<ProposedCase>& info) { return std::string(info.param.name); });

TEST_F(Naming, ClearingTheIntroFriendsFieldNamesItBob) {
    Load();  // the intro
    manager().NewEvilFriend();
    world.StepFrame();
    ASSERT_NE(current(), nullptr);
    ASSERT_EQ(current()->drawingType, DrawingType::Friend);
    Stroke({OnCanvas(-1, 0), OnCanvas(0, 1), OnCanvas(1, 0)});
    game::UIDrawControls::instance->Complete();
    world.StepFrame();
    // The intro's friend has a default name of its own, and it is given as soon as the drop-down
    // opens, before anything is typed.
    EXPECT_EQ(current()->sceneObject().name, "BOB");
    Type("Ann");
    EXPECT_EQ(current()->sceneObject().name, "Ann");
    // No frame is stepped after this, so the fallback to the default name has to happen within the
    // call.
    field().SetValue("");
    EXPECT_EQ(current()->sceneObject().name, "BOB");
}

TEST_F(Naming, DoneOnTheIntrosFigureNamesThePlayerStartsTheNextCutsceneOnceAndAsksForTheFriend) {
    game::SaveGameManager& save = game::SaveGameManager::instance();
    // Filled in by the extra hook during Load and null until then.
    Listener* listener = nullptr;
    // The player wears `body` once it is given the drawn figure; the naming reads the worn body.
    struct Wearer : engine::Offered<game::DrawingPlayer> {
        using Offered::Offered;
        game::StickmanDrawing* body = nullptr;
        // Starts false, so wornBody gives null until the finished figure has been handed to
        // WearBody. The remaining overrides are inert because this test needs nothing else from
        // the player.
        bool worn = false;
        game::StickmanDrawing* wornBody() const override { return worn ? body : nullptr; }
        void WearBody(game::StickmanDrawing&) override { worn = true; }
        void SetMovementEnabled(bool) override {}
        bool figureDead() const override { return false; }
        void PlaceAt(const engine::Vector3&) override {}
        void EnableGravity() override {}
        void EquipTool(game::ITool*, bool) override {}
        void UnequipTool(bool) override {}
        game::ITool* toolInHand() const override { return nullptr; }
    } player{world};
    // A reference to the player's own pointer: when the hook assigns figure, player.body is set as
    // well.
    game::StickmanDrawing*& figure = player.body;
    extra = [&](engine::Scene& scene, game::DrawingManager&) {
        scene.Create("Messenger").Add<game::Messenger>();
        listener = &scene.Create("Listener").Add<Listener>();
        figure = &scene.Create("Figure").Add<game::StickmanDrawing>();
        // The same as its kind's name, which is why the field opens empty further down.
        figure->sceneObject().name = "Stickman";
    };
    Load();
    // Has to follow Load, since the messenger is created by the hook that runs there.
    game::Messenger::instance->Subscribe("cutscene", {listener, &Listener::Hear});
    // The intro's figure is drawn and put on first; it is named after that.
    Stroke({OnCanvas(-1, 0), OnCanvas(0, 1), OnCanvas(1, 0)});
    game::UIDrawControls::instance->Complete();
    world.StepFrame();
    // Once the figure is worn there is no current drawing, so the drop-down has only the worn body
    // left to name.
    ASSERT_EQ(current(), nullptr);
    dropDown().Show();
    EXPECT_EQ(title(), "NAME YOUR STICKMAN");
    EXPECT_EQ(field().value(), "");                     // still named after its kind
    EXPECT_FALSE(dropDown().backButton->activeSelf());  // nothing to go back to
    Type("Zoe");
    EXPECT_EQ(figure->sceneObject().name, "Zoe");

    // One call does three things in turn for the checks below: it stores the name both as the
    // player's and in the selected stickman's entry, publishes the cutscene, and starts the
    // friend's drawing.
    dropDown().Done();
    EXPECT_EQ(save.playerName, "Zoe");
    EXPECT_EQ(save.GetData(DrawingType::Stickman, save.saveData.selectedStickman).name, "Zoe");
    EXPECT_EQ(listener->heard, std::vector<std::string>{"IntroLonelyCutscene"});
    ASSERT_NE(current(), nullptr);
    EXPECT_EQ(current()->drawingType, DrawingType::Friend);
    world.StepSeconds(0.5f);
    EXPECT_FALSE(dropDown().visible);
    EXPECT_FALSE(dropDown().sceneObject().activeSelf());
    // Counted again after the drop-down has closed, to show that closing does not publish the
    // cutscene a second time.
    EXPECT_EQ(listener->heard.size(), 1u);
}

TEST_F(Naming, BackReturnsToTheCanvasWithTheDrawingUnchanged) {
    DrawAndPressDone(DrawingType::Sword, "Blade");
    // Outside the intro there is a canvas drawing to return to, so the button is shown.
    ASSERT_TRUE(dropDown().backButton->activeSelf());
    // The pointer and stroke count are taken before Back, so the checks can tell the same drawing
    // from a fresh one with the same name.
    game::Drawing* drawing = current();
    const size_t strokes = drawing->lines.size();
    dropDown().Back();
    // Closing takes time: the drop-down's object is expected to be inactive only after this half
    // second.
    world.StepSeconds(0.5f);
    EXPECT_FALSE(dropDown().sceneObject().activeSelf());
    EXPECT_EQ(current(), drawing);
    EXPECT_EQ(drawing->lines.size(), strokes);
    EXPECT_EQ(drawing->sceneObject().name, "Blade");
    EXPECT_TRUE(game::UIDrawControls::instance->GetComponent<engine::TweenPosition>()->playingForward());
}

}  // namespace
