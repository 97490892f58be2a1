#include "game/screens/ui_puzzle.hpp"

#include <algorithm>
#include <string>

#include "engine/anim/tween_position.hpp"
#include "engine/input/input.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/localization.hpp"
#include "engine/ui/ui_label.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/core/text/text_case.hpp"
#include "game/screens/game_screen.hpp"

namespace game {

engine::Ref<UIPuzzle> UIPuzzle::instance;

void UIPuzzle::OnCreate() {
    instance = this;
    _panel.panel = &sceneObject();
    _panel.tween = GetComponent<engine::TweenPosition>();
    ShowFoundPieces();
}

void UIPuzzle::ShowFoundPieces() {
    const std::vector<PuzzlePieceID>& found = SaveGameManager::instance().saveData.collectedPuzzlePieces;
    if (puzzlePieces) {
        const auto& pieces = puzzlePieces->children();
        for (size_t i = 0; i < pieces.size(); ++i) {
            const auto id = static_cast<PuzzlePieceID>(i);
            pieces[i]->sceneObject().SetActive(std::find(found.begin(), found.end(), id) != found.end());
        }
    }
    if (foundLabel) {
        std::string text = engine::Localization::Of(world()).Get("PuzzlePiecesFound");
        Text::ReplaceAll(text, "<X>", std::to_string(found.size()));
        foundLabel->text = text;
    }
}

// The board is made switched on so that it is known from the start; until it is first shown it
// stays off, so it cannot take the back key from the pause menu.
void UIPuzzle::OnStart() {
    if (!_shown) sceneObject().SetActive(false);
}

void UIPuzzle::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void UIPuzzle::OnFrame() {
    if (world().system<engine::Input>().backPressed() && GameScreen::instance)
        GameScreen::instance->ShowGameUI();
}

void UIPuzzle::Show() {
    _shown = true;
    if (GameScreen::instance) GameScreen::instance->SetTimeScale(0);
    _panel.Show();
}

void UIPuzzle::Hide() {
    if (GameScreen::instance) GameScreen::instance->SetTimeScale(1);
    if (!_panel.Hide()) return;
    // Without a slide, or with the board already out, there is no end to wait for.
    if (!_panel.tween || !sceneObject().activeInHierarchy()) TweenFinished();
}

void UIPuzzle::TweenFinished() { _panel.Finished(); }

void UIPuzzle::DescribeFields(engine::Fields<UIPuzzle> f) {
    f.add("puzzlePieces", &UIPuzzle::puzzlePieces).add("foundLabel", &UIPuzzle::foundLabel);
}

}  // namespace game
