#pragma once
// PuzzleControllerIntro: the script of a new game's first scene. A drawing put on the player or the
// friend starts that figure's cutscene; the cutscenes ask it to throw both figures toward the book,
// to spill the ink well and to blow the paper shreds. It also coaches a player who stands still or
// does not find the blue pencil, and after the last reminder gives a secret stickman as consolation.
#include <string>

#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace game {

class CollectPencil;
class EvilFriend;
class Message;
class ParticleGroup;
class Stickman;

class PuzzleControllerIntro : public engine::Component {
public:
    static void DescribeFields(engine::Fields<PuzzleControllerIntro> f);

    static constexpr float kMoveDistance = 2;  // what counts as having moved
    static constexpr float kJumpUp = 20;
    static constexpr float kShrinkTime = 2.5f;
    static constexpr const char* kSecretName = "Derp";

    // --- content settings ----------------------------------------------------------------------
    engine::Ref<engine::SceneObject> bookTarget;
    engine::Ref<CollectPencil> friendPencil;
    std::string easterEgg;  // text asset of the consolation drawing

    // Finds the friend, the paper shreds and the ink well, then listens.
    void OnCreate() override;
    void OnDestroy() override;

    // Starts coaching the player; the intro's content calls it when play begins.
    void StartCheckForMovement();

    void OnPlayerMessage(const Message& message);
    void OnFriendMessage(const Message& message);
    void OnToggleMessage(const Message& message);

    static void RegisterEntryPoints(engine::EntryPoints<PuzzleControllerIntro> e) {
        e.add("StartCheckForMovement", &PuzzleControllerIntro::StartCheckForMovement);
    }

    struct Reminder {
        const char* key;
        int fontSize;
    };
    static constexpr Reminder kReminders[] = {{"BluePencilDraw", 40}, {"WalkBluePencil", 48},
                                              {"LetsGo", 48},         {"LetsGo", 48},
                                              {"SeriouslyDude", 48},  {"FineTakeThis", 48}};

private:
    engine::Routine CheckForMovement();
    bool PencilFound() const;
    // Throws `figure` toward the book and shrinks it into the page.
    void JumpToBook(Stickman& figure, bool destroyOnShrink);

    engine::Ref<EvilFriend> _evilFriend;
    engine::Ref<ParticleGroup> _paperShreds;
    engine::Ref<engine::Animator> _inkWellAnimator;
    bool _subscribed = false;
};

}  // namespace game
