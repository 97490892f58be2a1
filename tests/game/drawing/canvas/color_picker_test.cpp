/*
 * Drives the colour strip of a loaded canvas scene and checks which swatches are unlocked, what
 * centring one does to the drawing colour, and how swatch size follows position. Saved huelings
 * feed the strip either at load or through a later Refresh, so a test writes the save data before
 * whichever of the two it uses. Colours are selected by value, and the outcome is read from the
 * manager's selected colour, the current drawing's line colour and the picker's own highlight,
 * which can differ from one another.
 */
#include "game/drawing/canvas/color_picker.hpp"

#include <gtest/gtest.h>

#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/drawing/canvas/ui_color_button.hpp"
#include "tests/game/drawing/canvas_fixture.hpp"

namespace {

using game::ColorPicker;
using game::OlvexColor;
using game::OlvexColors;

class Picker : public canvas_test::CanvasScene {
protected:
    // Dereferences the static instance unchecked, so each test calls Load before using it.
    ColorPicker& picker() { return *ColorPicker::instance; }
    game::UIColorButton* Swatch(OlvexColor c) {
        for (const auto& b : picker().colorButtons()) {
            if (b && b->olvexColor == c) return b.get();
        }
        return nullptr;
    }
};

TEST_F(Picker, ANewPlayerHasTheTwelveStartingColoursFirstThenTheLockedOnes) {
    Load();
    const std::vector<OlvexColor> starting{OlvexColor::StickmanGray, OlvexColor::Brown,    OlvexColor::Peach,
                                           OlvexColor::LightPurple,  OlvexColor::LightRed, OlvexColor::Pink,
                                           OlvexColor::Orange,       OlvexColor::Yellow,   OlvexColor::Gray,
                                           OlvexColor::White,        OlvexColor::Blue,     OlvexColor::Green};
    EXPECT_EQ(picker().collected(), starting);
    ASSERT_EQ(picker().notCollected().size(), 14u);
    EXPECT_EQ(picker().notCollected().front(), OlvexColor::LightPeach);
    ASSERT_EQ(picker().colorButtons().size(), 26u);
    for (size_t i = 0; i < 26; ++i) {
        const auto& b = picker().colorButtons()[i];
        // Swatches follow the two lists end to end: indices 0 to 11 are the twelve unlocked
        // colours, 12 to 25 the fourteen locked ones.
        const bool unlocked = i < 12;
        EXPECT_EQ(b->collected, unlocked) << i;
        // Exactly one of the two sprites is active: the hueling while locked, the plain colour
        // once unlocked.
        EXPECT_EQ(b->huelingSprite->sceneObject().activeSelf(), !unlocked) << i;
        EXPECT_EQ(b->colorSprite->sceneObject().activeSelf(), unlocked) << i;
        // The hueling sprite is tinted even on unlocked swatches, where it is inactive.
        EXPECT_TRUE(
            engine::Approximately(b->huelingSprite->color(), OlvexColors::GetColorFromEnum(b->olvexColor)));
        EXPECT_EQ(b->sceneObject().tag, "ColorPicker");
    }
}

TEST_F(Picker, CollectedHuelingsJoinTheUnlockedColoursInPaletteOrderAndRefreshRedressesInPlace) {
    // Saved in the reverse of palette order, so the order checked below cannot come from the save
    // list.
    game::SaveGameManager::instance().saveData.collectedHuelings = {OlvexColor::DarkBlue,
                                                                    OlvexColor::LightPeach};
    Load();
    ASSERT_EQ(picker().collected().size(), 14u);
    // In the palette's order: LightPeach after Peach, DarkBlue just before Blue.
    EXPECT_EQ(picker().collected()[3], OlvexColor::LightPeach);
    // LightPeach at 3 moves LightPurple to White down by one, White ending at 10, which leaves 11
    // for DarkBlue.
    EXPECT_EQ(picker().collected()[11], OlvexColor::DarkBlue);
    EXPECT_EQ(picker().collected()[12], OlvexColor::Blue);

    game::SaveGameManager::instance().saveData.collectedHuelings.push_back(OlvexColor::Purple);
    // A copy of the button list, so the comparison after Refresh is against the swatches as they
    // were.
    const auto before = picker().colorButtons();
    picker().Refresh();
    EXPECT_EQ(picker().colorButtons(), before);  // the same swatches, re-dressed
    // Purple slots in right after LightPeach at 3, making fifteen unlocked: index 14 is the last
    // of them and 15 the first locked one.
    EXPECT_EQ(picker().colorButtons()[4]->olvexColor, OlvexColor::Purple);
    EXPECT_TRUE(picker().colorButtons()[14]->collected);
    EXPECT_FALSE(picker().colorButtons()[15]->collected);
    EXPECT_EQ(picker().colorButtons()[15]->olvexColor, OlvexColor::AirForceBlue);
}

TEST_F(Picker, CentringAColourSetsItCentringALockedOneOnlyHintsAndTheNextStrokeSnapsBack) {
    Load();
    picker().SelectColor(OlvexColors::Blue);
    EXPECT_TRUE(engine::Approximately(manager().selectedColor, OlvexColors::Blue));
    EXPECT_TRUE(engine::Approximately(current()->lineColor(), OlvexColors::Blue));
    world.StepSeconds(1);  // the strip springs to rest on real time

    picker().SelectColor(OlvexColors::Purple);  // locked
    EXPECT_TRUE(engine::Approximately(manager().selectedColor, OlvexColors::Blue));
    // The highlight follows the centred swatch even when it is locked, while the selected colour
    // stays at the last usable one.
    EXPECT_TRUE(engine::Approximately(picker().highlightedColor(), OlvexColors::Purple));
    EXPECT_NE(picker().huelingLabel->text.find("Find my hueling in "), std::string::npos);
    EXPECT_EQ(picker().huelingLabel->text.find("<CHAPTER>"), std::string::npos);

    Stroke({OnCanvas(0, 0), OnCanvas(1, 0), OnCanvas(2, 0)});
    EXPECT_TRUE(engine::Approximately(picker().highlightedColor(), OlvexColors::Blue));
    // The cleared hint is a single space, not an empty string.
    EXPECT_EQ(picker().huelingLabel->text, " ");
}

TEST_F(Picker, WhileTheScreenIsHiddenCentringChangesNothing) {
    Load();
    picker().ready = false;
    picker().SelectColor(OlvexColors::Green);
    // Orange is what the scene has selected after loading, so it doubles as the unchanged value.
    EXPECT_TRUE(engine::Approximately(manager().selectedColor, OlvexColors::Orange));
    // A colour with no swatch cannot be centred.
    picker().ready = true;
    // The picker is ready again, so only the missing swatch can be the reason nothing changes.
    picker().SelectColor(OlvexColors::DamageRed);
    EXPECT_TRUE(engine::Approximately(manager().selectedColor, OlvexColors::Orange));
}

TEST_F(Picker, SwatchesGrowTowardTheMiddle) {
    Load();
    world.StepSeconds(2);  // let the strip settle
    for (const auto& b : picker().colorButtons()) {
        const float dx = std::abs(picker().center->position().x - b->transform().position().x);
        // Scale falls by one per unit of distance and stops at 0.7: a swatch 0.2 away is 0.8, and
        // from 0.3 outward each one is 0.7.
        const float expected = std::clamp(1 - dx, 0.7f, 1.0f);
        EXPECT_NEAR(b->colorSprite->transform().localScale().x, expected, 1e-4f);
    }
}

}  // namespace
