#pragma once
// FakeHeartCrystal: a heart crystal that shows in the scene and is never taken. With
// destroyIfCollected it vanishes once its own crystal is collected (at load) or when any crystal in
// the scene is collected; otherwise, once its crystal is collected, it stays as a dark ghost.
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"
#include "game/records/enums.hpp"

namespace engine {
class Animator;
class Renderer;
}  // namespace engine

namespace game {

class Message;

class FakeHeartCrystal : public engine::Component {
public:
    static void DescribeFields(engine::Fields<FakeHeartCrystal> f);

    LevelID id = LevelID::Unknown;                // content
    engine::Ref<engine::Renderer> heartRenderer;  // content
    bool destroyIfCollected = false;              // content

    void OnCreate() override;
    void OnDestroy() override;
    void OnHeartContainerMessage(const Message& message);

private:
    engine::Ref<engine::Animator> _animator;
    bool _subscribed = false;
};

}  // namespace game
