#pragma once
// The moving head of a LocalLineRenderer: each time it has travelled `distance` since the last
// point it adds one at its own position, so a line drawn by a moving object grows behind it.
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace game {

class LocalLineRenderer;

class LocalLineInstantiator : public engine::Component {
public:
    engine::Ref<LocalLineRenderer> line;  // found among the parents when not set
    bool local = true;                    // measure in the parent's space (else in world space)
    float distance = 7.0f;                // travel that adds a point

    void OnStart() override;
    void OnFrame() override;
    // Moves the head to a world position without adding a point.
    void SetPosition(engine::Vector3 v);

private:
    engine::Vector3 CurrentPosition() const;
    engine::Vector3 _lastPos{0.0f};
};

}  // namespace game
