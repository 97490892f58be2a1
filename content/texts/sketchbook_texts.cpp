/*
 * Adds the sketchbook's wording to the world's English texts, one key at a time, from a local
 * table of key and text pairs.
 */
#include "content/texts/sketchbook_texts.hpp"

#include "engine/scene/world.hpp"
#include "engine/ui/localization.hpp"

namespace content {

void RegisterSketchbookTexts(engine::World& world) {
    auto& loc = engine::Localization::Of(world);
    // Adding a text takes a new row alone, since the loop below walks the whole table;
    // "SketchbookDelete" and "SketchbookDeleteYes" share a text but stay separate keys.
    const char* texts[][2] = {
        {"SketchbookNewDrawing", "+ Draw"},
        {"SketchbookNew", "New"},
        {"SketchbookEdit", "Edit"},
        {"SketchbookCopy", "Copy"},
        {"SketchbookDelete", "Delete"},
        {"SketchbookShare", "Share"},
        {"SketchbookCancel", "Cancel"},
        {"SketchbookDeleteYes", "Delete"},
        {"SketchbookShareTitle", "Share your drawing"},
        {"SketchbookShareFriends", "Send to a friend"},
        {"SketchbookShareGallery", "Post to the gallery"},
        {"SketchbookVisitGallery", "Visit the gallery"},
        {"SketchbookShareFailed", "The drawing could not be shared."},
        {"SketchbookTutorialTitle", "Your Sketchbook"},
        {"SketchbookTutorial1", "Every figure, friend and tool you draw is kept here."},
        {"SketchbookTutorial2", "Tap a drawing to use it, or an empty page to draw a new one."},
        {"SketchbookTutorial3", "The buttons below copy, edit, delete and share them."},
        {"SketchbookTutorialDone", "Open the book"},
    };
    // Set names the language, so "English" must match the name that RegisterEnglish uses.
    for (const auto& [key, text] : texts) loc.Set("English", key, text);
}

}  // namespace content
