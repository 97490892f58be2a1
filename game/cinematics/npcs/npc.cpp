/*
 * Builds a figure's body from stored drawings or pictures, registers it as a cutscene actor, and
 * steers it from update steps and bus messages. The set-up comes first and runs once: it fixes the
 * type string and loads the fallback drawing, and later mood changes rely on both. SetStickman
 * applies a mood, using a material if there is one and otherwise a cached or freshly loaded
 * drawing. The follow messages only set a flag, which UpdateAlive reads. OnDestroy undoes the
 * subscriptions made in the set-up.
 */
#include "game/cinematics/npcs/npc.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"
#include "game/actors/player.hpp"
#include "game/actors/speech/speech_bubble.hpp"
#include "game/actors/speech/speech_trigger.hpp"
#include "game/cinematics/cutscene_controller.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/drawing/geometry/distortion.hpp"
#include "game/drawing/i_tool.hpp"
#include "game/drawing/kinds/stickman_drawing.hpp"

namespace game {

namespace {
constexpr const char* kChannel = "npc";

std::string Lower(std::string s) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, and a plain char may be negative.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
}  // namespace

void NPC::OnEnable() {
    Stickman::OnEnable();
    SetUp();
}

void NPC::SetUp() {
    // OnEnable can run again, and a second pass would subscribe twice and record a new home.
    if (_setup) return;
    _setup = true;
    _startingPosition = transform().position();
    // The template's first child is a placeholder that goes; the feet this figure made for itself
    // are not it, and without them it would cast no shadow.
    if (sceneObject().childCount() > 0) {
        engine::SceneObject* first = sceneObject().GetChild(0);
        if (first != footOffset.get()) world().Destroy(first);
    }
    // Has to be set before SetStickman, which builds the drawing key and the body's name from it.
    _typeString = ToString(stickmanType);
    // Loaded before the first mood is shown, because LoadMoodDrawing takes this entry when a mood
    // has no usable drawing.
    variants[kDefaultDrawing] = SaveGameManager::LoadFromResources(kDefaultDrawing);
    SetStickman(defaultVariant, true);
    if (!initialState.empty() && _anim) _anim->Play(initialState);
    if (CutsceneController::instance)
        CutsceneController::instance->AddStickman(this, static_cast<int>(stickmanType));
    if (!speechTrigger) speechTrigger = GetComponentInChildren<SpeechTrigger>(true);
    if (Messenger::instance) {
        Messenger::instance->Subscribe(kChannel, {this, &NPC::OnNPCMessage});
        // The name is kept so that OnDestroy unsubscribes from the same channel even if
        // stickmanType has changed since.
        _channel = TypeChannel();
        if (!_channel.empty()) Messenger::instance->Subscribe(_channel, {this, &NPC::OnNPCMessage});
        _subscribed = true;
    }
    // SetStickman with newDefault writes defaultVariant alone, so currentVariant is brought into
    // line here.
    currentVariant = defaultVariant;
}

void NPC::OnDestroy() {
    if (_subscribed && Messenger::instance) {
        Messenger::instance->Unsubscribe(kChannel, {this, &NPC::OnNPCMessage});
        if (!_channel.empty()) Messenger::instance->Unsubscribe(_channel, {this, &NPC::OnNPCMessage});
    }
    Stickman::OnDestroy();
}

std::string NPC::TypeChannel() const {
    switch (stickmanType) {
        case StickmanType::Miner:
        case StickmanType::Farmer:
        case StickmanType::Scientist:
        case StickmanType::Chef:
        case StickmanType::Fisherman:
            return Lower(ToString(stickmanType));
        default:
            return {};
    }
}

void NPC::SetStickman(StickmanVariant newVariant, bool newDefault) {
    (newDefault ? defaultVariant : currentVariant) = newVariant;
    StickmanDrawing* body = stickman();
    if (!body) {
        engine::SceneObject& object = world().CreateObject("NPC Body", sceneObject().scene());
        body = &object.Add<StickmanDrawing>();
        SetStickmanDrawing(*body);
    }
    const int mood = static_cast<int>(newVariant);
    // A value outside Default to Angry is still stored as the mood but leaves the body's picture
    // as it was.
    if (mood >= 0 && mood <= static_cast<int>(StickmanVariant::Angry)) {
        if (auto material = MoodMaterial(newVariant))
            body->LoadImage(material, false);
        else
            LoadMoodDrawing(newVariant);
    }
    body->sceneObject().name = "NPC " + _typeString;
    body->transform().SetParent(&transform(), false);
    body->transform().SetLocalPosition({0, 0, 0});
    // Taken once the image or drawing is in place. Without a distortion the reference is empty,
    // which is why SetUp tests _anim before playing.
    _anim = body->distortion ? body->distortion->animator : engine::Ref<engine::Animator>();
}

std::shared_ptr<engine::Material> NPC::MoodMaterial(StickmanVariant variant) const {
    switch (variant) {
        case StickmanVariant::Default:
            return defaultMaterial;
        case StickmanVariant::Happy:
            return happyMaterial;
        case StickmanVariant::Sad:
            return sadMaterial;
        case StickmanVariant::Scared:
            return scaredMaterial;
        case StickmanVariant::Angry:
            return angryMaterial;
    }
    return nullptr;
}

void NPC::LoadMoodDrawing(StickmanVariant variant) {
    // With a type string of "Miner" and a mood string of "Sad" the key is "NPCMinerSad".
    const std::string key = "NPC" + _typeString + ToString(variant);
    auto cached = variants.find(key);
    if (cached != variants.end()) {
        LoadIntoBody(cached->second);
    } else {
        // A missing mood falls back to the default drawing quietly, and is looked for again next time.
        const bool stored = world().resources().Load<engine::TextAsset>("Drawing Data/" + key) != nullptr;
        DrawingData data = stored ? SaveGameManager::LoadFromResources(key) : DrawingData{};
        // Cached only once the body has accepted it, so a drawing with no lines or a failed load
        // is not kept. LoadIntoBody takes a const reference, so data is still whole when it is
        // moved.
        if (stored && data.lines && !data.lines->empty() && LoadIntoBody(data))
            variants[key] = std::move(data);
        else
            LoadIntoBody(variants[kDefaultDrawing]);
    }
    stickman()->ForceDistort();
}

bool NPC::LoadIntoBody(const DrawingData& data) { return stickman()->LoadDrawing(data, false); }

void NPC::UpdateAlive() {
    Stickman::UpdateAlive();
    if (followPlayer && !pathWalking) {
        Follow();
    } else if (wanderToStart && target() == engine::Vector2(0.0f)) {
        if (engine::Magnitude(transform().position() - _startingPosition) > 2) WalkToPoint(_startingPosition);
    }
    if (setNPCTrigger) {
        setNPCTrigger = false;
        SetStickman(defaultVariant, true);
    }
}

// Uses two thresholds so that the figure does not keep starting and stopping around a single one.
// With followDistance 7 it begins once the distance passes 14 and goes on until it is 7 or less.
// The call that sets _following does not walk yet; the next one does.
void NPC::Follow() {
    if (!Player::instance) return;
    const engine::Vector3 player = Player::instance->transform().position();
    const engine::Vector3 away = transform().position() - player;
    const float d = engine::Magnitude(away);
    if (_following) {
        if (d > followDistance) {
            // With followDistance 7 the divisor is 21: a distance of 14 gives about 0.67, 10.5 or
            // less gives 0.5, and 21 or more gives 1.
            cutsceneSpeedMod = std::clamp(d / (3 * followDistance), 0.5f, 1.0f);
            WalkToPoint(player + engine::Normalized(away) * followDistance);
            CorrectAnimatorSpeed();
        } else {
            _following = false;
        }
    } else if (d > 2 * followDistance) {
        _following = true;
    }
}

// Serves both subscriptions. The match is exact and the words are lower case; other text is
// ignored.
void NPC::OnNPCMessage(const Message& message) {
    const std::string& m = message.message;
    if (m == "followplayer") {
        followPlayer = true;
    } else if (m == "stopfollow") {
        followPlayer = false;
    } else if (m == "switchactivehand") {
        SwitchActiveHand();
    } else if (m == "speechbubbleshowspecial") {
        if (speechBubble) {
            speechBubble->Show(-1);
            speechBubble->ShowAnimation(0, "");
        }
    } else if (m == "speechbubblehide") {
        if (speechBubble) speechBubble->Hide();
    } else if (m == "toggleoffsba") {
        if (speechTrigger) speechTrigger->showAnimation = false;
    } else if (m == "toggleoffspeechtrigger") {
        if (speechTrigger) speechTrigger->ToggleOff(true);
    }
}

void NPC::SwitchActiveHand() {
    activeHand = activeHand == Hand::Left ? Hand::Right : Hand::Left;
    StickmanDrawing* body = stickman();
    if (!activeTool || !body) return;
    activeTool->SetHand(activeHand,
                        (activeHand == Hand::Right ? body->rightHandWorld : body->leftHandWorld).get());
}

void NPC::DescribeFields(engine::Fields<NPC> f) {
    Stickman::DescribeFields(f);
    f.add("defaultVariant", &NPC::defaultVariant);
    f.add("initialState", &NPC::initialState);
    f.add("speechTrigger", &NPC::speechTrigger);
    f.add("followPlayer", &NPC::followPlayer);
    f.add("followDistance", &NPC::followDistance);
    f.add("wanderToStart", &NPC::wanderToStart);
}

}  // namespace game
