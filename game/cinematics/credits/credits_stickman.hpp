#pragma once
// A figure on a credits page: the player's own drawn figure, the friend when it was saved, or a
// townsperson from its template, each playing its page's movement and action states.
#include <memory>
#include <string>

#include "engine/object/component.hpp"
#include "engine/object/entry_points.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"
#include "game/records/enums.hpp"

namespace engine {
class Animator;
class Material;
class SceneObject;
}  // namespace engine

namespace game {

class NPC;
class StickmanDrawing;

class CreditsStickman : public engine::Component {
public:
    StickmanType stickmanType = StickmanType::Player;
    std::shared_ptr<engine::Material> overrideMaterial;  // a picture shown instead of the drawing
    engine::Ref<engine::SceneObject> landmark;           // a placement marker, removed at start-up
    std::string movementClipName = "default";            // state of this object's own animator
    std::string actionClipName = "default";              // state of the body rig's animator

    // When first enabled: builds the figure; each time enabled: sets its states anew two frames on.
    static void DescribeFields(engine::Fields<CreditsStickman> f);

    void OnEnable() override;

    // A townsperson without a picture shows the mood (bound in the content).
    void ChangeMood(StickmanVariant mood);
    // The same by the mood's number, as content binds it.
    void ChangeMood(int mood) { ChangeMood(static_cast<StickmanVariant>(mood)); }

    StickmanDrawing* body() const { return _stickmanDrawing.get(); }
    NPC* npc() const { return _npc.get(); }

    static void RegisterEntryPoints(engine::EntryPoints<CreditsStickman> e) {
        e.add("ChangeMood", static_cast<void (CreditsStickman::*)(int)>(&CreditsStickman::ChangeMood));
    }

private:
    void SetUp();
    bool BuildDrawnFigure();
    bool BuildTownsperson();
    void ShowOverridePicture();
    engine::Routine ReplayStates();

    engine::Ref<StickmanDrawing> _stickmanDrawing;
    engine::Ref<NPC> _npc;
    engine::Ref<engine::Animator> _movement;
    engine::Ref<engine::Animator> _stickman;
    bool _setUp = false;
    bool _removed = false;
};

}  // namespace game
