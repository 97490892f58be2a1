/*
 * Fills the world's localization with the English texts of the drawing screens, from a table of
 * key and text pairs.
 */
#include "content/texts/canvas_texts.hpp"

#include "engine/ui/localization.hpp"

namespace content {

void RegisterCanvasTexts(engine::World& world) {
    auto& loc = engine::Localization::Of(world);
    // Each kind has its bare name and a full "Draw" phrase, since the article differs: "a Leaf",
    // "an Egg", plain "Rain". The marks <DRAWING> and <CHAPTER> are stored as they stand, so keep
    // their spelling when a text is reworded.
    const char* texts[][2] = {
        {"CanvasDraw", "Draw"},
        {"CanvasA", "a"},
        {"Stickman", "Stickman"},
        {"Friend", "Friend"},
        {"Pickaxe", "Pickaxe"},
        {"Sword", "Sword"},
        {"Key", "Key"},
        {"Leaf", "Leaf"},
        {"Wire", "Wire"},
        {"Egg", "Egg"},
        {"Rain", "Rain"},
        {"Ice", "Ice"},
        {"DrawStickman", "Draw a Stickman"},
        {"DrawFriend", "Draw a Friend"},
        {"DrawPickaxe", "Draw a Pickaxe"},
        {"DrawSword", "Draw a Sword"},
        {"DrawKey", "Draw a Key"},
        {"DrawLeaf", "Draw a Leaf"},
        {"DrawWire", "Draw a Wire"},
        {"DrawEgg", "Draw an Egg"},
        {"DrawRain", "Draw Rain"},
        {"DrawIce", "Draw Ice"},
        {"NameYourDrawing", "Name your <DRAWING>"},
        {"TapToName", "Tap to name"},
        {"FindMeHueling", "Find my hueling in <CHAPTER>"},
        {"Done", "Done"},
        {"Undo", "Undo"},
        {"Back", "Back"},
        {"Guide", "Guide"},
    };
    for (const auto& [key, text] : texts) loc.Set("English", key, text);
}

}  // namespace content
