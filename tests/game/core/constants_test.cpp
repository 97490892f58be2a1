/*
 * Compares the game's constant lookups with values written out by hand, covering layers and masks,
 * scene names, chapter texts, colours, tools and drawing kinds. Unusual inputs sit beside ordinary
 * ones to fix what an unknown key gives, which differs by lookup: a fallback value, the key itself
 * as text, a false result or an exception. Chapter texts pass through the current localisation, so
 * the language has to be added before they are asked for.
 */
#include "game/core/constants.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/ui/localization.hpp"
#include "game/core/layer_constants.hpp"
#include "tests/support/test_world.hpp"

namespace game {
namespace {

TEST(LayerConstants, EveryMaskIsOneShiftedByItsLayer) {
    struct Row {
        int layer, mask, expectedLayer;
    };
    // The third column repeats each layer as a plain number, so a layer and its mask that were
    // changed together would still be noticed. Terrain, for example, is 9, and its mask must be 1
    // << 9 = 512. The Rainable row writes its layer as a literal 30.
    const Row rows[] = {
        {LayerConstants::Default, LayerMaskConstants::Default, 0},
        {LayerConstants::TransparentFX, LayerMaskConstants::TransparentFX, 1},
        {LayerConstants::IgnoreRaycast, LayerMaskConstants::IgnoreRaycast, 2},
        {LayerConstants::Water, LayerMaskConstants::Water, 4},
        {LayerConstants::Drawing, LayerMaskConstants::Drawing, 8},
        {LayerConstants::Terrain, LayerMaskConstants::Terrain, 9},
        {LayerConstants::Static, LayerMaskConstants::Static, 10},
        {LayerConstants::Background, LayerMaskConstants::Background, 11},
        {LayerConstants::ScreenUI, LayerMaskConstants::ScreenUI, 12},
        {LayerConstants::Lit, LayerMaskConstants::Lit, 13},
        {LayerConstants::Trees, LayerMaskConstants::Trees, 14},
        {LayerConstants::Choppable, LayerMaskConstants::Choppable, 15},
        {LayerConstants::SketchbookDrawing, LayerMaskConstants::SketchbookDrawing, 16},
        {LayerConstants::LiquidMask, LayerMaskConstants::LiquidMask, 17},
        {LayerConstants::Wireable, LayerMaskConstants::Wireable, 18},
        {LayerConstants::NoDraw, LayerMaskConstants::NoDraw, 19},
        {LayerConstants::UI3D, LayerMaskConstants::UI3D, 20},
        {LayerConstants::NoStickmanCollision, LayerMaskConstants::NoStickmanCollision, 21},
        {LayerConstants::Stickman, LayerMaskConstants::Stickman, 22},
        {30, LayerMaskConstants::Rainable, 30},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.layer, r.expectedLayer);
        EXPECT_EQ(r.mask, 1 << r.expectedLayer) << "layer " << r.expectedLayer;
    }
    EXPECT_EQ(LayerConstants::DrawOnTop, 25);
    // Bit 30 is the highest one that a 32-bit int can hold without turning negative.
    EXPECT_EQ(LayerMaskConstants::Rainable, 0x40000000);
}

TEST(Constants, SceneNamesGiveLevelsOnlyWhenExact) {
    struct Row {
        const char* scene;
        int number;
        const char* title;
    };
    // Only Level 1 to Level 8 count, with exact case and no trailing blank. Level 10 guards
    // against reading just the first digit, which would give 1. LevelSelect and SketchbookLevel
    // have titles of their own but still no level number.
    const Row rows[] = {
        {"Level 1", 1, "Chapter1Title"},   {"Level 8", 8, "Chapter8Title"},
        {"Level 9", 0, "FullTitle"},       {"Level 0", 0, "FullTitle"},
        {"level 1", 0, "FullTitle"},       {"Level 10", 0, "FullTitle"},
        {"Level 1 ", 0, "FullTitle"},      {"", 0, "FullTitle"},
        {"LevelSelect", 0, "LevelSelect"}, {"SketchbookLevel", 0, "MysteryMarks"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.scene);
        EXPECT_EQ(Constants::GetLevelIntFromSceneName(r.scene), r.number);
        // The numeric values of LevelID match the level numbers, with 0 for no level.
        EXPECT_EQ(static_cast<int>(Constants::GetLevelIDFromSceneName(r.scene)), r.number);
        EXPECT_EQ(Constants::GetChapterTitleFromSceneName(r.scene), r.title);
    }
}

TEST(Constants, HuelingColoursAndTheirChapters) {
    EXPECT_EQ(Constants::GetHuelingFromID(HuelingID::Level1x1), OlvexColor::AirForceBlue);
    EXPECT_EQ(Constants::GetHuelingFromID(HuelingID::Level7x2), OlvexColor::LightTurquoise);
    // Caught by hand so that the text of the error can be compared as well as its type.
    try {
        Constants::GetHuelingFromID(static_cast<HuelingID>(14));
        ADD_FAILURE() << "no error for an id without a colour";
    } catch (const std::out_of_range& e) {
        EXPECT_EQ(std::string(e.what()),
                  "No color associated with the requested level id. Add the requested level id to "
                  "Constants.LevelColors");
    }
    // Texts come from the localisation; a key it does not hold answers itself.
    engine::TestWorld world;
    auto& texts = engine::Localization::Current();
    // Chapter3 and Chapter7 are left out, so the lookups for them below must answer with the key.
    texts.AddLanguage("English", {{"Chapter1", "Chapter One"},
                                  {"Chapter5", "Chapter Five"},
                                  {"Nowhere", "Nowhere at all"},
                                  {"Chapter2Title", "The Second"},
                                  {"FullTitle", "The Whole Story"}});
    EXPECT_EQ(Constants::GetChapterFromColor(OlvexColor::AirForceBlue), "Chapter One");
    // Two colours share a chapter: this one leads to the same text as AirForceBlue.
    EXPECT_EQ(Constants::GetChapterFromColor(OlvexColor::BlizzardBlue), "Chapter One");
    EXPECT_EQ(Constants::GetChapterFromColor(OlvexColor::LightHunterGreen), "Chapter Five");
    EXPECT_EQ(Constants::GetChapterFromColor(OlvexColor::LightTurquoise), "Chapter7");
    // A colour that belongs to no chapter asks for the key Nowhere, which is still translated.
    EXPECT_EQ(Constants::GetChapterFromColor(OlvexColor::Orange), "Nowhere at all");
    EXPECT_EQ(Constants::GetChapterTitleFromLevel(2), "The Second");
    // A level number out of range falls back to FullTitle, as an unknown scene name does.
    EXPECT_EQ(Constants::GetChapterTitleFromLevel(9), "The Whole Story");
    EXPECT_EQ(Constants::GetChapterFromLevelID(LevelID::Level3), "Chapter3");
}

TEST(Constants, PowerColoursToolsAndWorldDrawings) {
    // Compares exactly, without a tolerance, since the lookup should hand back the constants
    // unchanged.
    auto same = [](const engine::Color& a, const engine::Color& b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    EXPECT_TRUE(same(Constants::GetColorFromPowerType(PowerType::Any), OlvexColors::Gray));
    EXPECT_TRUE(same(Constants::GetColorFromPowerType(PowerType::Green), OlvexColors::PowerGreen));
    EXPECT_TRUE(same(Constants::GetColorFromPowerType(PowerType::Red), OlvexColors::DamageRed));
    EXPECT_TRUE(same(Constants::GetColorFromPowerType(PowerType::Yellow), OlvexColors::Yellow));
    EXPECT_TRUE(same(Constants::GetColorFromPowerType(PowerType::Blue), OlvexColors::PowerBlue));
    EXPECT_TRUE(same(Constants::GetColorFromPowerType(PowerType::Orange), OlvexColors::PowerOrange));
    EXPECT_TRUE(same(Constants::GetColorFromPowerType(PowerType::None), engine::Color::white()));
    // A value outside the enum is treated like None and gives white.
    EXPECT_TRUE(same(Constants::GetColorFromPowerType(static_cast<PowerType>(42)), engine::Color::white()));

    struct Row {
        ToolType tool;
        DrawingType kind;
        bool found;
    };
    const Row rows[] = {{ToolType::Pickaxe, DrawingType::Pickaxe, true},
                        {ToolType::Sword, DrawingType::Sword, true},
                        {ToolType::Key, DrawingType::Key, true},
                        {ToolType::None, DrawingType::Stickman, false}};
    for (const Row& r : rows) {
        // Starts as Friend, which no row expects, so a match proves that the call wrote the
        // result. For None it writes Stickman even though it returns false, so callers have to
        // look at the return value.
        DrawingType kind = DrawingType::Friend;
        EXPECT_EQ(Constants::GetDrawingTypeFromTool(r.tool, kind), r.found);
        EXPECT_EQ(kind, r.kind);
    }

    // World drawings are the values 1 to 5; 0 and 6 test the two edges of that range.
    for (int v = 0; v <= 9; ++v) {
        EXPECT_EQ(Constants::IsWorldDrawing(static_cast<DrawingType>(v)), v >= 1 && v <= 5) << v;
    }
}

}  // namespace
}  // namespace game
