#pragma once
// UISoundController: the interface's one-shot sounds (error, menu and bar show and hide). Each plays
// once through the interface's one-shot sound, at once or after a delay of real time so it is heard
// while the game is paused. Requests made before the controller is ready, one second of real time
// after it starts, are dropped: panels set up as a scene opens make no noise. `instance` is the newest
// controller and reads empty once that one is destroyed.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class AudioClip;
}  // namespace engine

namespace game {

class UISoundController : public engine::Component {
public:
    static void DescribeFields(engine::Fields<UISoundController> f);
    static engine::Ref<UISoundController> instance;

    // Set by content.
    std::shared_ptr<const engine::AudioClip> errorSound;
    std::shared_ptr<const engine::AudioClip> menuShowSound;
    std::shared_ptr<const engine::AudioClip> menuHideSound;
    std::shared_ptr<const engine::AudioClip> barShowSound;
    std::shared_ptr<const engine::AudioClip> barHideSound;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void PlayErrorSound(float delay);
    void PlayMenuShowSound(float delay);
    void PlayMenuHideSound(float delay);
    void PlayBarShowSound(float delay);
    void PlayBarHideSound(float delay);

    bool ready() const { return _ready; }
    // The latest sounds played, by name ("Error", "MenuShow", ...), oldest first: at most
    // kPlayedLimit, the older half dropped when it fills, so a long run does not grow it.
    static constexpr size_t kPlayedLimit = 256;
    const std::vector<std::string>& played() const { return _played; }

    static void RegisterEntryPoints(engine::EntryPoints<UISoundController> e) {
        e.add("PlayErrorSound", &UISoundController::PlayErrorSound);
        e.add("PlayMenuShowSound", &UISoundController::PlayMenuShowSound);
        e.add("PlayMenuHideSound", &UISoundController::PlayMenuHideSound);
        e.add("PlayBarShowSound", &UISoundController::PlayBarShowSound);
        e.add("PlayBarHideSound", &UISoundController::PlayBarHideSound);
    }

private:
    bool _ready = false;
    std::vector<std::string> _played;

    void Play(std::string sound, std::shared_ptr<const engine::AudioClip> clip, float delay);
    void PlayNow(const std::string& sound, const std::shared_ptr<const engine::AudioClip>& clip);
    engine::Routine BecomeReady();
    engine::Routine PlayLater(std::string sound, std::shared_ptr<const engine::AudioClip> clip, float delay);
};

}  // namespace game
