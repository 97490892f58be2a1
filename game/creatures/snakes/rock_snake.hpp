#pragma once
// RockSnake: a jointed stone snake chained to an anchor. It strains toward the player with its head
// hopping; the first drawn egg completed within its reach draws it off. Once its head is near the
// egg it swallows it under a cinematic, its body settles back into place, a still dummy takes its
// place, and its key is recorded and saved so it never returns. It cannot be hurt.
#include <string>
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Animator;
class HingeJoint;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class EggDrawing;
class Message;

class RockSnake : public engine::Component {
public:
    static constexpr float kMaxReach = 12;
    static constexpr float kEggReach = 22;  // from the anchor: a farther egg is ignored
    static constexpr float kMealReach = 9;  // the lead segment this near its egg starts the meal
    static constexpr float kHopHeight = 2.5f;
    static constexpr float kMealOffset = 5;  // the meal is taken this far beside the egg
    static constexpr float kMealSpeed = 5;
    static constexpr float kSettleSpeed = 10;  // segments back to their places
    static constexpr float kHingeToggleWait = 5;
    static constexpr float kSwallowWait = 2;
    static constexpr float kDummyWait = 2;

    static void DescribeFields(engine::Fields<RockSnake> f);

    // --- content settings ----------------------------------------------------------------------
    engine::Ref<engine::SceneObject> realSnake;
    engine::Ref<engine::SceneObject> dummySnake;
    engine::Ref<engine::Transform> target;  // the player's at the start, the egg's once one is taken
    engine::Ref<engine::Animator> head;
    engine::Ref<engine::Transform> leadSegment;
    engine::Ref<engine::Transform> neckAnchor;
    engine::Ref<engine::Transform> mouthPoint;
    std::vector<engine::Ref<engine::Transform>> physicsObjects;
    // The expansion record's key for this snake: once held, the snake is gone for good.
    std::string key;
    float _bounceTime = 0.5f;

    engine::Ref<EggDrawing> closestEgg;

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void OnEggMessage(const Message& message);

    bool eatingEgg() const { return _eatingEgg; }
    float headBounceTimer() const { return _headBounceTimer; }
    const std::vector<engine::Vector3>& originalPositions() const { return _originalPositions; }
    // The part of the meal reached: 0 none, 1 going to the meal point, 2 swallowing, 3 settling,
    // 4 the dummy shown.
    int mealStage() const { return _mealStage; }

private:
    engine::Routine HingeJointHack();
    engine::Routine EatEgg();
    void SetHingeLimits(bool on);
    void FaceRight(bool right);
    void BackToPlayer();

    std::vector<engine::Vector3> _originalPositions;
    float _originalHeadY = 0;
    float _headBounceTimer = 0;
    std::vector<engine::Ref<engine::HingeJoint>> _hingeJoints;
    bool _eatingEgg = false;
    int _mealStage = 0;
    bool _gone = false;  // removed at the start: its key was already recorded
};

}  // namespace game
