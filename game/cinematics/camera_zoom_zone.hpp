#pragma once
// CameraZoomZone: a volume of the level in which the camera pulls in or out while the living player
// stands in it, by a zoom-level offset chosen from ZoomLevel, optionally scaled by the player's
// nearness to the zone's centre, and optionally looking at a fixed point of the zone instead of the
// player. It never acts during a cinematic; it can be made to work only while a drawing is made.
#include "engine/object/ref.hpp"
#include "game/actors/player_trigger_persistent.hpp"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace game {

enum class ZoomLevel : int {
    Nearest = 0,
    Near = 1,
    Default = 2,
    Far = 3,
    Farthest = 4,
    SuperMondoRidiculousFar = 5
};
inline std::span<const engine::FieldEnumName> FieldEnumNames(ZoomLevel) {
    static constexpr engine::FieldEnumName names[] = {{"Nearest", 0},  {"Near", 1},
                                                      {"Default", 2},  {"Far", 3},
                                                      {"Farthest", 4}, {"SuperMondoRidiculousFar", 5}};
    return names;
}

// The zoom-level offset each level adds to the camera's zoom; 0 for a value outside the list.
float ZoomLevelOffset(ZoomLevel level);

class CameraZoomZone : public PlayerTriggerPersistent {
public:
    bool activeWhileDrawing = false;
    bool distanceSensitive = false;
    engine::Ref<engine::Transform> zoomPoint;
    float speed = 1;
    ZoomLevel level = ZoomLevel::Nearest;

    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnFrame() override;

    void CheckForPlayer(engine::Collider& other);
    void ResetZoomLevel();

    float radiusSquared() const { return _sqrDistance; }

    // The settings a level file may give.
    static void DescribeFields(engine::Fields<CameraZoomZone> f);

private:
    bool DrawingConditionHolds() const;
    bool ShouldLeave() const;
    void Leave();
    void Stay();
    // Ends whatever the camera was doing and hands it back to the player.
    void EndCameraInstruction() const;
    void BackToPlayer() const;

    float _zoomOffset = 0;
    float _sqrDistance = 0;
    engine::Ref<engine::Collider> _collider;
};

}  // namespace game
