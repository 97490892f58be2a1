#pragma once
// The credits book: pages (small scenes filmed by cameras into textures) turned on a timetable or
// by "credits" messages, then the scrolling credit lines, then the book closes on the closing
// picture and the game goes back to the title screen.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Animator;
class AnimatorController;
class AudioListener;
class Camera;
class RenderTexture;
class SceneObject;
}  // namespace engine

namespace game {

class CreditsScene;
class Message;

class CreditsController : public engine::Component {
public:
    static engine::Ref<CreditsController> instance;

    std::shared_ptr<const engine::AnimatorController> controller;  // for every credits figure's body rig
    engine::Ref<engine::AudioListener> audioListener;              // moved to each page as it starts
    // Templates of the townsfolk, by resource path.
    std::string chefPrefab, minerPrefab, scientistPrefab, fishermanPrefab, farmerPrefab;
    engine::Ref<engine::Animator> bookAnim;  // "Next" turns a page
    engine::Ref<engine::Animator> camAnim;   // "Next" moves the camera over the book
    engine::Ref<engine::SceneObject> creditsContainer;
    engine::Ref<engine::SceneObject> theEnd;
    engine::Ref<engine::Animator> glowAnim;
    bool friendIsAlive = false;
    std::vector<engine::Ref<engine::Camera>> sceneCameras;  // used in turn
    float disableDelay = 3;
    int instructionIndex = 0;  // the page the next "advance" plays
    int cameraIndex = 0;
    std::vector<engine::Ref<CreditsScene>> scenes;
    // One entry per page and one more, the start of the credit lines.
    std::vector<float> times;
    bool advanceWithMessages = false;
    bool compoundStartTimes = false;  // times are durations that add up, not start times
    std::vector<std::shared_ptr<engine::RenderTexture>> textures;  // used in turn
    bool finished = false;

    // When created: the instance, and whether the friend was saved.
    static void DescribeFields(engine::Fields<CreditsController> f);

    void OnCreate() override;
    // When first enabled: checks the timetable, schedules the pages and listens on "credits".
    void OnEnable() override;
    void OnDestroy() override;

    // Plays page `index`, or past the last page starts the credit lines.
    void PlaySceneImmediate(int index);

private:
    engine::Routine PlayPage(int index);
    engine::Routine DisablePreviousPage(int index, int camera);
    engine::Routine CloseBook();
    void OnCreditsMessage(const Message& message);
    void StartPage(int index);
    void Trigger(engine::Ref<engine::Animator>& animator);
    engine::Camera* SceneCamera(int index) const;

    float _compoundedTime = 0;
    bool _setUp = false;
    bool _subscribed = false;
};

}  // namespace game
