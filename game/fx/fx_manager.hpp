#pragma once
// The scene's effects manager: one pooled instance of each effect kind, made from its template when
// the manager starts and moved to wherever the effect is wanted, so at most one copy of a kind is on
// screen. Effects are asked for by code (Show), by the "showfx" bus channel and by FXTriggers.
#include <array>
#include <string>

#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "game/fx/fx_type.hpp"

namespace engine {
class Transform;
}

namespace game {

class FXObject;
class Message;

class FXManager : public engine::Component {
public:
    static engine::Ref<FXManager> instance;

    // Template paths, one per kind; each template's root carries an FXObject.
    std::string alert, bite, claw, hit, slash;

    // A show request, polled and cleared every frame; the other fields also hold the last request
    // received through the bus.
    bool showFxTrigger = false;
    FXType showFxType = FXType::Alert;
    engine::Vector3 showFxPosition{0.0f};
    float showFxScale = 1.0f;
    bool showFxFlipped = false;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    // `newParent` may be null. A pooled effect destroyed with an object it was attached to is made
    // again from its template first.
    void Show(FXType fxType, engine::Vector3 position, float scale, bool flipped,
              engine::Transform* newParent);
    void ShowCurrentFX();
    void ResetTestPosition() { showFxPosition = engine::Vector3(0.0f); }

    FXObject* pooled(FXType fxType) const;

    static void RegisterEntryPoints(engine::EntryPoints<FXManager> e) {
        e.add("ShowCurrentFX", &FXManager::ShowCurrentFX);
        e.add("ResetTestPosition", &FXManager::ResetTestPosition);
    }

private:
    void MakePool();
    void MakeEffect(FXType fxType);
    const std::string& TemplateOf(FXType fxType) const;
    void OnShowFX(const Message& message);

    std::array<engine::Ref<FXObject>, kFXTypeCount> _fx;
    bool _subscribed = false;
};

}  // namespace game
