#pragma once
// HeartCrystal: raises the player's maximum health by one (up to the most the heart bar shows) and
// fills it. It may start hidden until the bus says "show" on "heartcontainer", when it appears with a
// cinematic and the secret jingle; it may also jump out of something and rest where it lands. One
// already collected stays as a dark, half-transparent ghost that cannot be taken.
#include "engine/math/color.hpp"
#include "game/records/enums.hpp"
#include "game/world/collectibles/collectible.hpp"

namespace engine {
class Renderer;
class Rigidbody;
}  // namespace engine

namespace game {

class Message;

class HeartCrystal : public Collectible {
public:
    static void DescribeFields(engine::Fields<HeartCrystal> f);

    static constexpr const char* kChannel = "heartcontainer";
    static constexpr const char* kHiddenState = "HeartCrystal_Hidden";
    static constexpr const char* kAppearState = "HeartCrystal_Appear";
    static constexpr float kAppearDelay = 1;
    static constexpr float kAppearCinematicHold = 2;
    static inline const engine::Vector3 kJumpVelocity{5, 10, 0};
    static constexpr engine::Color kGhostColor{0, 0, 0, 0.3f};

    LevelID id = LevelID::Unknown;                // content: which level's crystal
    engine::Ref<engine::Renderer> heartRenderer;  // content
    bool jumpTrigger = false;                     // content switch: Jump at the next frame
    bool hidden = false;                          // content: waits for "show"
    engine::Ref<engine::Rigidbody> rigidbody;     // the object's own
    bool jumped = false;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollectFinished() override;

    void Appear();
    void AppearWithCutscene();
    void Jump();
    void OnHeartContainerMessage(const Message& message);

    static void RegisterEntryPoints(engine::EntryPoints<HeartCrystal> e) {
        e.add("OnCollect", &HeartCrystal::OnCollect);
        e.add("Appear", &HeartCrystal::Appear);
        e.add("AppearWithCutscene", &HeartCrystal::AppearWithCutscene);
        e.add("Jump", &HeartCrystal::Jump);
    }

private:
    // Already collected: a ghost of the crystal that takes no contacts.
    void BecomeGhost();

    bool _subscribed = false;
};

}  // namespace game
