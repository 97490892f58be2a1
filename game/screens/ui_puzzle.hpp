#pragma once
// UIPuzzle: the board of the picture puzzle, showing the pieces the player has found and how many.
// It is read once, when the in-level screen is built: a piece collected in the running level shows
// from the next scene load on. While it is up time stops; its hide starts time again, and the back
// key returns to play through the in-level screen.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "game/interface/sliding_panel.hpp"

namespace engine {
class Transform;
class UILabel;
}  // namespace engine

namespace game {

class UIPuzzle : public engine::Component {
public:
    static void DescribeFields(engine::Fields<UIPuzzle> f);
    static engine::Ref<UIPuzzle> instance;

    // --- content --------------------------------------------------------------------------------
    engine::Ref<engine::Transform> puzzlePieces;  // child i pictures piece i (PuzzlePieceID)
    engine::Ref<engine::UILabel> foundLabel;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void Show();
    void Hide();
    void TweenFinished();

    bool hiding() const { return _panel.hiding(); }
    float factor() const { return _panel.factor(); }

    static void RegisterEntryPoints(engine::EntryPoints<UIPuzzle> e) {
        e.add("Show", &UIPuzzle::Show);
        e.add("Hide", &UIPuzzle::Hide);
        e.add("TweenFinished", &UIPuzzle::TweenFinished);
    }

private:
    void ShowFoundPieces();

    SlidingPanel _panel;
    bool _shown = false;
};

}  // namespace game
