#pragma once
// Lets the last event of a one-off animation switch its animator off, leaving the final pose.
#include "engine/object/component.hpp"
#include "engine/object/entry_points.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Animator;
}

namespace game {

class QuitAfterAnim : public engine::Component {
public:
    // When first enabled: takes the animator on the same object.
    void OnEnable() override;
    void AnimationEnd();

    static void RegisterEntryPoints(engine::EntryPoints<QuitAfterAnim> e) {
        e.add("AnimationEnd", &QuitAfterAnim::AnimationEnd);
    }

private:
    engine::Ref<engine::Animator> _animator;
    bool _setUp = false;
};

}  // namespace game
