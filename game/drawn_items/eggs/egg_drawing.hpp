#pragma once
// EggDrawing: an egg drawn with the egg pencil. Completed, each separate shape is dropped onto the
// terrain as an egg of its own, filled white and given a trigger volume (EggEffect) through which
// nests claim it and snakes find it. A short wait later it decides its fate: in a free nest it
// shakes and hatches the nest's creature while its shell splits and the top flies off; noticed by a
// snake it waits to be swallowed; anywhere else it rots.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/quaternion.hpp"
#include "engine/math/vector.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"
#include "game/drawing/kinds/world_drawing.hpp"
#include "game/drawn_items/eggs/egg_nest.hpp"

namespace engine {
class AudioClip;
class AudioSource;
class Component;
class Material;
class SceneObject;
}  // namespace engine

namespace game {

class Billboard;
class DrawingMesh;
class Line;

enum class EggState : int32_t {
    None = 0,  // waiting after completion
    Rotting = 1,
    Shaking = 2,
    Hatching = 3,
    HatchFinished = 4,
    Eatting = 5,
    Spotted = 6
};
inline std::span<const engine::FieldEnumName> FieldEnumNames(EggState) {
    static constexpr engine::FieldEnumName names[] = {{"None", 0},     {"Rotting", 1},       {"Shaking", 2},
                                                      {"Hatching", 3}, {"HatchFinished", 4}, {"Eatting", 5},
                                                      {"Spotted", 6}};
    return names;
}

class EggDrawing : public AdaptiveDrawing {
public:
    static constexpr float kRayOffset = 2;
    static constexpr float kDrawnThickness = 0.3f;
    static constexpr float kFillDepth = 0.25f;  // the fills lie this far behind the strokes
    static constexpr float kEndsApart = 0.25f;  // ends further apart in height split the fills at mid-height
    static constexpr int kCrackPoints = 11;
    static constexpr float kDeathTime = 2;  // strokes fade to green over this long
    static constexpr float kFillMeltTime = 1;
    static constexpr float kSoundDistance = 30;

    bool inSnakeZone = false;  // set by a snake that noticed the egg
    bool inNest = false;       // claimed by an empty, enabled, unoccupied nest
    bool inFullNest = false;   // the nest it touched already has its creature
    HatchType hatchType = HatchType::None;
    engine::Ref<engine::SceneObject> eggEffectBounds;  // the trigger volume made at completion
    EggState state = EggState::None;
    engine::Ref<engine::Component> nest;  // the claiming nest's component (an EggNest)
    std::shared_ptr<DrawingMesh> topFill, bottomFill;
    engine::Ref<engine::SceneObject> topObject;  // "EggTop", the flying upper shell
    std::shared_ptr<engine::Material> fillMaterial;

    float _waitTimer = 0.75f;
    float _shakeDelay = 0.5f;
    float _shakeAmount = 15;
    int _shakesRemaining = 3;
    int _shakesInCycle = 3;
    int _maxShakeCycles = 2;
    int _totalShakeCycles = 0;
    bool _shaking = false;
    engine::Quaternion _leftRotation{1, 0, 0, 0}, _rightRotation{1, 0, 0, 0}, _centerRotation{1, 0, 0, 0};
    float _tinyTime = 0.15f;
    float _tinyTimer = 0;
    engine::Vector3 _eatPoint{0.0f};
    float _eggEatCounter = 0;
    bool _eatAnimationStarted = false;
    float _swallowTime = 0;
    bool _hatchSplit = false;
    float _hatchTime = 1.5f;
    std::vector<std::shared_ptr<Line>> _topLines, _bottomLines;
    std::vector<std::shared_ptr<Line>> _topLinesToRemove, _bottomLinesToRemove;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<Billboard> _billboard;

    EggDrawing();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void UpdateLines() override;
    engine::Ref<Drawing> NewDrawingOfThisType() override;
    void Complete() override;
    void Remove() override;

    // A snake reached the egg: after `delay` it is sucked into `mouthPoint` over `swallowTime`.
    void Eat(engine::Vector3 mouthPoint, float delay, float swallowTime);

    // The claiming nest, while it is still there.
    EggNest* claimingNest() const;

private:
    void Decide();
    void StartRotting();
    void ShakeStep(float dt);
    void StartShakeCycle();
    void ShakeTurn(float dt);
    void EndShakeCycle();
    void StartHatching();
    void FinishHatching();
    void EatStep(float dt);

    void BuildFills();
    void SplitShell();
    void AddShellRun(std::vector<engine::Vector3>& run, bool upper);
    void LaunchTop();
    void Hatch();
    void DestroyVolume();
    void KillFills();
    void PlaySound(const std::shared_ptr<const engine::AudioClip>& clip);
    void DrawWith(const DrawingMesh& mesh, const engine::SceneObject* holder);
};

}  // namespace game
