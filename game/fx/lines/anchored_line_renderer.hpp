#pragma once
// A two-point line from its own object to a target (a rope from its anchor). With adjustMaterial
// the texture repeats once per unit of height between the two. Without a target the line collapses
// onto the anchor.
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

namespace game {

class AnchoredLineRenderer : public engine::Component {
public:
    engine::Ref<engine::LineRenderer> line;  // the one on the same object, taken at start
    engine::Ref<engine::Transform> target;
    bool adjustMaterial = false;

    // The settings a level file may give.
    static void DescribeFields(engine::Fields<AnchoredLineRenderer> f) {
        f.add("target", &AnchoredLineRenderer::target)
            .add("adjustMaterial", &AnchoredLineRenderer::adjustMaterial);
    }

    void OnStart() override;
    void OnLateFrame() override;
};

}  // namespace game
