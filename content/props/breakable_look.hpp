#pragma once
// The look of a breakable stand-in prop (a gate): whole while it stands; at its death the whole
// drawing gives way to the broken one, which sinks a little as it settles.
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class SceneObject;
}
namespace game {
class InteractableDestructable;
}

namespace content {

class BreakableLook : public engine::Component {
public:
    engine::Ref<game::InteractableDestructable> breakable;
    engine::Ref<engine::SceneObject> whole, broken;

    void OnCreate() override;
    void OnFrame() override;

    static void DescribeFields(engine::Fields<BreakableLook> f) {
        f.add("breakable", &BreakableLook::breakable).add("whole", &BreakableLook::whole);
        f.add("broken", &BreakableLook::broken);
    }

private:
    float _settled = 0;  // 0 at the death, 1 once settled
};

}  // namespace content
