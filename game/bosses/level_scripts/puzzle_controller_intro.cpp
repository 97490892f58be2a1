/*
 * Runs the opening scene from messages and one coaching routine. OnCreate looks up the friend, the
 * shreds and the ink well and subscribes three handlers, which turn a message's text into a
 * cutscene request, a push on a figure or an effect. Separately, StartCheckForMovement starts a
 * routine that watches first the player's position and then the pencil, and speaks through the
 * player's bubble. The player is looked up afresh at each use, while the friend is kept from
 * OnCreate. Missing figures, bubbles and props are skipped.
 */
#include "game/bosses/level_scripts/puzzle_controller_intro.hpp"

#include <algorithm>
#include <optional>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/providers.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/actors/player.hpp"
#include "game/actors/speech/speech_bubble.hpp"
#include "game/bosses/evil_friend.hpp"
#include "game/core/messaging/message.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/fx/particles/particle_group.hpp"
#include "game/world/collectibles/collect_pencil.hpp"
#include "game/world/world_screen.hpp"

namespace game {

void PuzzleControllerIntro::DescribeFields(engine::Fields<PuzzleControllerIntro> f) {
    f.add("bookTarget", &PuzzleControllerIntro::bookTarget)
        .add("friendPencil", &PuzzleControllerIntro::friendPencil);
    f.add("easterEgg", &PuzzleControllerIntro::easterEgg);
}

void PuzzleControllerIntro::OnCreate() {
    _evilFriend = world().FindObjectOfType<EvilFriend>(true);
    if (engine::SceneObject* shreds = world().Find("PaperShreds"))
        _paperShreds = shreds->Get<ParticleGroup>();
    if (engine::SceneObject* inkWell = world().Find("InkSpillGroup"))
        _inkWellAnimator = inkWell->Get<engine::Animator>();
    // Without a Messenger _subscribed stays false, which tells OnDestroy that there is nothing to
    // take back.
    if (!Messenger::instance) return;
    Messenger::instance->Subscribe("player", {this, &PuzzleControllerIntro::OnPlayerMessage});
    Messenger::instance->Subscribe("friend", {this, &PuzzleControllerIntro::OnFriendMessage});
    Messenger::instance->Subscribe("toggleactive", {this, &PuzzleControllerIntro::OnToggleMessage});
    _subscribed = true;
}

// Hands back the same object and method pairs that OnCreate gave, so no message reaches this
// component once it is gone.
void PuzzleControllerIntro::OnDestroy() {
    if (!_subscribed || !Messenger::instance) return;
    Messenger::instance->Unsubscribe("player", {this, &PuzzleControllerIntro::OnPlayerMessage});
    Messenger::instance->Unsubscribe("friend", {this, &PuzzleControllerIntro::OnFriendMessage});
    Messenger::instance->Unsubscribe("toggleactive", {this, &PuzzleControllerIntro::OnToggleMessage});
}

void PuzzleControllerIntro::OnPlayerMessage(const Message& message) {
    // Handled before the player is looked up, because asking for the cutscene does not need one.
    if (message.message == "stickmanset") {
        if (Messenger::instance) Messenger::instance->Publish("cutscene", Message(this, "IntroNameCutscene"));
        return;
    }
    Player* player = Player::instance.get();
    if (!player) return;
    if (message.message == "jump") {
        player->SetYWalking(false);
        if (player->rigidbody) player->rigidbody->AddForce({10, kJumpUp, 0}, engine::ForceMode::Impulse);
    } else if (message.message == "jump2") {
        JumpToBook(*player, false);
    }
}

void PuzzleControllerIntro::OnFriendMessage(const Message& message) {
    if (message.message == "stickmanset") {
        if (Messenger::instance)
            Messenger::instance->Publish("cutscene", Message(this, "IntroFriendJumpCutscene"));
        return;
    }
    EvilFriend* buddy = _evilFriend.get();
    if (!buddy) return;
    if (message.message == "jump") {
        buddy->SetYWalking(false);
        if (buddy->rigidbody) buddy->rigidbody->AddForce({5, kJumpUp, -3.5f}, engine::ForceMode::Impulse);
    } else if (message.message == "jump2") {
        // The friend is destroyed once shrunk; the player, thrown by the same method, is kept.
        JumpToBook(*buddy, true);
    } else if (message.message == "makeevil") {
        buddy->MakeEvil();
    }
}

// The impulse grows with the horizontal distance to the book, while the upward part is fixed. A
// book 6 units along x and 2 along z from the figure gives (6, 20, 2), whatever their difference
// in height.
void PuzzleControllerIntro::JumpToBook(Stickman& figure, bool destroyOnShrink) {
    if (figure.rigidbody && bookTarget) {
        const engine::Vector3 offset = bookTarget->transform().position() - figure.transform().position();
        figure.rigidbody->AddForce({offset.x, kJumpUp, offset.z}, engine::ForceMode::Impulse);
    }
    // Does not depend on the throw: a figure without a rigidbody, or a scene without a book
    // target, still gets the shrink.
    figure.Shrink(kShrinkTime, destroyOnShrink);
}

void PuzzleControllerIntro::OnToggleMessage(const Message& message) {
    if (message.message == "inkwell") {
        if (_inkWellAnimator) _inkWellAnimator->SetEnabled(true);
    } else if (message.message == "papershreds") {
        if (_paperShreds) _paperShreds->playTrigger = true;
    }
}

void PuzzleControllerIntro::StartCheckForMovement() { StartRoutine(CheckForMovement()); }

bool PuzzleControllerIntro::PencilFound() const { return !friendPencil || friendPencil->pickedUp; }

namespace {

SpeechBubble* BubbleOf(Player* player) { return player ? player->speechBubble.get() : nullptr; }

void Monologue(Player* player) {
    if (player && player->audioSource && player->monologue)
        player->audioSource->PlayOneShot(player->monologue);
}

// The key is logged even when there is no player or bubble to show it.
void Say(Player* player, const char* key, int fontSize) {
    // Said in the log too, so a replayed run shows where its coaching stood.
    engine::Log::Info(std::string("Coaching: ") + key);
    if (SpeechBubble* bubble = BubbleOf(player)) {
        bubble->SetTextKey(key, fontSize);
        bubble->Show(0);
    }
}

void HideBubble(Player* player) {
    if (SpeechBubble* bubble = BubbleOf(player)) bubble->Hide();
}

// Measures the straight line from the start, not the path walked, so pacing about within 2 units
// does not count. Without a player the answer is false, and the caller goes on waiting.
bool MovedFrom(const engine::Vector3& start) {
    Player* player = Player::instance.get();
    return player &&
           engine::Distance(player->transform().position(), start) > PuzzleControllerIntro::kMoveDistance;
}

}  // namespace

engine::Routine PuzzleControllerIntro::CheckForMovement() {
    const engine::Vector3 playerStart =
        Player::instance ? Player::instance->transform().position() : engine::Vector3(0.0f);
    co_await engine::Seconds(2);
    if (!MovedFrom(playerStart)) {
        Monologue(Player::instance.get());
        Say(Player::instance.get(), "IntroTouchScreen", 36);
        // Keeps the hint up for at least 1.5 seconds, even if the player sets off at once.
        co_await engine::Seconds(1.5f);
        while (!MovedFrom(playerStart)) co_await engine::NextFrame();
        HideBubble(Player::instance.get());
        co_await engine::NextFrame();
    }
    co_await engine::Seconds(6);

    // The pencil's object may go away the moment it is picked up; an empty reference counts as found.
    if (!friendPencil || friendPencil->pickedUp) co_return;
    Monologue(Player::instance.get());
    Say(Player::instance.get(), "BluePencil", 32);
    co_await engine::Seconds(1.5f);

    // Times are in seconds from here. The "BluePencil" bubble hides after 7 and the first reminder
    // comes after 12; each reminder but the last then moves nextSpeech on by 12 and sets the
    // hiding 5 before it. The six reminders therefore come at about 12, 24, 36, 48, 60 and 72, and
    // the first of them hides at 19.
    float timer = 0, hideTimer = 7, nextSpeech = 12;
    int impatientText = 0;
    // Looked up once, before the loop. A save that already holds kSecretName gets neither
    // reminders nor a second gift, and the loop then only waits for the pencil.
    const StringList& secrets = SaveGameManager::instance().saveData.collectedSecretStickmen;
    bool secretRewarded =
        std::find(secrets.begin(), secrets.end(), std::optional<std::string>(kSecretName)) != secrets.end();
    constexpr int kCount = static_cast<int>(std::size(kReminders));
    while (true) {
        timer += time().deltaTime();
        // Tested before any speech, so finding the pencil ends the routine ahead of a reminder or
        // gift due in the same frame.
        if (PencilFound()) {
            HideBubble(Player::instance.get());
            co_return;
        }
        Player* player = Player::instance.get();
        SpeechBubble* bubble = BubbleOf(player);
        if (!secretRewarded) {
            if (impatientText < kCount) {
                if (timer > hideTimer && bubble && bubble->visible) bubble->Hide();
                if (timer > nextSpeech) {
                    Monologue(player);
                    Say(player, kReminders[impatientText].key, kReminders[impatientText].fontSize);
                    // The last reminder leaves nextSpeech at 72, and the branch below counts from
                    // it: the bubble hides after 75 and the gift comes after 76.
                    if (impatientText != kCount - 1) {
                        nextSpeech += 12;
                        hideTimer = nextSpeech - 5;
                    }
                    ++impatientText;
                }
            } else {
                if (timer > nextSpeech + 3 && bubble && bubble->visible) bubble->Hide();
                if (timer > nextSpeech + 4) {
                    // Set along with the gift so that it is given once; the loop runs on until the
                    // pencil is found.
                    secretRewarded = true;
                    if (auto* screen = engine::Ask<WorldScreen>()) screen->GiveSecretStickman(easterEgg);
                }
            }
        }
        co_await engine::NextFrame();
    }
}

}  // namespace game
