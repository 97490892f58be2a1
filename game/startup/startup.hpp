#pragma once
// Startup: the object of the start-up scene that sets the language, starts the services, reads the
// save data and then lives for the whole run, passing frames to the sharing service, restarting the
// heart-refill cooldown after every scene load and reading the drawings again on return from the
// background. A second copy, from a later load of the start-up scene, removes itself before doing
// anything.
#include "engine/object/component.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Scene;
}

namespace game {

class Startup : public engine::Component {
public:
    static constexpr const char* kAdvertisingKeySetting = "ads.app-key";
    static constexpr const char* kAdvertisingKeyDefault = "00000000";
    static constexpr float kHeartBarWaitSeconds = 15.0f;
    static constexpr int kNotificationDays = 7;

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // Chooses the interface language from the device's; Chinese of any script runs in English.
    static void SetLanguage();
    // The reminder notification, a week ahead, in the first run of a fresh save only.
    static void SetLocalNotification();

private:
    void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);
    engine::Routine NotificationRoutine();
    engine::Routine HeartRefillRestart();

    bool _duplicate = false;
    bool _subscribed = false;
};

}  // namespace game
