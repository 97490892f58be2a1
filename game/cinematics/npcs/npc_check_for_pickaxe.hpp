#pragma once
// Tells a townsperson's speech animation whether the townsperson holds a pickaxe (the animator bool
// "HasPickaxe"), again whenever that animation is switched on.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace game {

class SpeechBubbleAnimation;
class Stickman;

class NPCCheckForPickaxe : public engine::Component {
public:
    engine::Ref<SpeechBubbleAnimation> _speechAnimation;  // declared for the content; not read

    void OnEnable() override;
    void OnFrame() override;

    bool hasPickaxe() const { return _hasPickaxe; }

private:
    void Tell() const;

    engine::Ref<Stickman> _stickman;
    bool _lastEnabled = false;
    bool _hasPickaxe = false;
    bool _setUp = false;
};

}  // namespace game
