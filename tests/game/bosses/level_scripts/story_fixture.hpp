#pragma once
// A level corner for the story scripts: the camera, the cutscene controller and the player of the
// cutscene fixture, a stand-in for the in-level screen that notes the secret stickmen offered, and
// villagers with their speech bubble and speech trigger.
#include <string>
#include <vector>

#include "content/templates/distortion_rig.hpp"
#include "content/templates/stickman_templates.hpp"
#include "content/texts/npc_drawings.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/ui/ui_label.hpp"
#include "game/actors/speech/speech_bubble.hpp"
#include "game/actors/speech/speech_trigger.hpp"
#include "game/cinematics/npcs/npc.hpp"
#include "game/world/world_screen.hpp"
#include "tests/game/cinematics/cutscene_fixture.hpp"

namespace game {

struct SecretScreen : engine::Component, WorldScreen {
    std::vector<std::string> secrets;
    void OnCreate() override { world().providers().Offer<WorldScreen>(*this); }
    void OnDestroy() override { world().providers().Withdraw<WorldScreen>(*this); }
    bool ShowFirstCollectPopup(CollectibleType) override { return false; }
    void ShowChapterComplete() override {}
    void CarryHeartRefillOver() override {}
    void MarkPageUnlocked() override {}
    void GiveSecretStickman(const std::string& text) override { secrets.push_back(text); }
};

struct StoryScene : CutsceneScene {
    SecretScreen* secrets = &world.CreateObject("Screen").Add<SecretScreen>();

    // A speech bubble with its label under `parent`.
    SpeechBubble& Bubble(engine::SceneObject& parent) {
        auto& o = world.CreateObject("Speech Bubble");
        o.transform().SetParent(&parent.transform(), false);
        o.Add<engine::UILabel>().overflow = engine::UILabelOverflow::ResizeFreely;
        return o.Add<SpeechBubble>();
    }
    NPC& Villager(const char* name, engine::Vector3 at) {
        content::RegisterDistortionRig(world);
        content::RegisterStickmanTemplates(world);
        content::RegisterNPCDrawings(world);
        auto& object = world.CreateObject(name);
        object.SetActive(false);
        object.transform().SetPosition(at);
        object.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) { r.SetKinematic(true); });
        object.Add<engine::CapsuleCollider>();
        // The figure's body replaces what hangs under it; the bubble waits beside it.
        engine::SceneObject& holder = world.CreateObject(std::string(name) + " Speech");
        SpeechBubble& bubble = Bubble(holder);
        auto& trigger = holder.Add<SpeechTrigger>();
        trigger.ignore = true;
        auto& npc = object.AddWith<NPC>([&](NPC& n) {
            n.stickmanType = StickmanType::Farmer;
            n.speechBubble = &bubble;
            n.speechTrigger = &trigger;
        });
        object.SetActive(true);
        return npc;
    }
    static std::string Text(const Stickman& figure) {
        return figure.speechBubble && figure.speechBubble->label() ? figure.speechBubble->label()->text : "";
    }
};

}  // namespace game
