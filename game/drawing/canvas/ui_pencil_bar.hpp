#pragma once
// UIPencilBar: the in-level bar of the five world pencils; a pencil shows once it is collected.
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class SceneObject;
class TweenPosition;
}  // namespace engine

namespace game {

class UIPencilBar : public engine::Component {
public:
    static void DescribeFields(engine::Fields<UIPencilBar> f);
    engine::Ref<engine::SceneObject> leafPencil, wirePencil, rainPencil, eggPencil, icePencil;

    void OnEnable() override;
    void RefreshButtons();
    void Show();
    void Hide();

    const std::vector<engine::Ref<engine::TweenPosition>>& tweens() const { return _tweens; }

private:
    void StartLeaf(engine::SceneObject* sender);
    void StartWire(engine::SceneObject* sender);
    void StartRain(engine::SceneObject* sender);
    void StartEgg(engine::SceneObject* sender);
    void StartIce(engine::SceneObject* sender);

    std::vector<engine::Ref<engine::TweenPosition>> _tweens;
    bool _enabledOnce = false;
};

}  // namespace game
