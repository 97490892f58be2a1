#pragma once
// The sketchbook over the in-level screen: a paper book with five tabs on its top edge, eight slots a
// page with the drawings' previews and names, the page arrows, the tool buttons (new, edit, copy,
// delete, share) and Done; the confirm-delete question and the share choices slide over it, and the
// tutorial's page takes its place the first time. The previews are drawn by one camera into one
// picture, a cell per slot.
namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace game {
class GameScreen;
class UISketchbook;
}  // namespace game

namespace content {

struct SketchbookParts {
    game::UISketchbook* book = nullptr;
    engine::SceneObject* errorPopup = nullptr;  // the notice of a failed share, over the book
};

SketchbookParts AddSketchbook(engine::SceneObject& uiRoot);
// Binds the error notice's button to the screen and hands the notice to it.
void ConnectSketchbook(const SketchbookParts& parts, game::GameScreen& screen);
// The sketchbook's texts.
void RegisterSketchbookTexts(engine::World& world);

}  // namespace content
