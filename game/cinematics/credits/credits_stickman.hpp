#pragma once
// A figure on a credits page: the player's own drawn figure, the friend when it was saved, or a
// townsperson from its template, each playing its page's movement and action states.
#include <memory>
#include <string>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"
#include "game/records/enums.hpp"

namespace engine {
class Animator;
class Material;
class SceneObject;
}  // namespace engine

namespace game {

class StickmanDrawing;

class CreditsStickman : public engine::Component {
public:
    StickmanType stickmanType = StickmanType::Player;
    std::shared_ptr<engine::Material> overrideMaterial;  // a picture shown instead of the drawing
    engine::Ref<engine::SceneObject> landmark;            // a placement marker, removed at start-up
    std::string movementClipName = "default";             // state of this object's own animator
    std::string actionClipName = "default";               // state of the body rig's animator

    // When first enabled: builds the figure; each time enabled: sets its states anew two frames on.
    void OnEnable() override;

    StickmanDrawing* body() const { return _stickmanDrawing.get(); }

private:
    void SetUp();
    bool BuildDrawnFigure();
    void ShowOverridePicture();
    engine::Routine ReplayStates();

    engine::Ref<StickmanDrawing> _stickmanDrawing;
    engine::Ref<engine::Animator> _movement;
    engine::Ref<engine::Animator> _stickman;
    bool _setUp = false;
    bool _removed = false;
};

}  // namespace game
