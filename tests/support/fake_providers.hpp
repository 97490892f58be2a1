/*
 * Provides recording fakes built on one template, Offered, which ties a fake's registration with a
 * world to its own lifetime. Code under test finds the fake through the world's providers and
 * calls it as the real interface. A test sets the plain fields that the queries return, runs the
 * code, then reads the counters and lists that the commands filled. The world must outlive its
 * fakes, so declare them after it.
 */
#pragma once
// Stand-ins for the interfaces that a higher library answers (engine::Providers): each offers itself
// to the test's world while it lives and records what it was asked, so a test of a lower library
// drives it without the camera, the screens or the expansion above. A new world starts with none.
#include <string>
#include <vector>

#include "engine/scene/world.hpp"
#include "game/actors/figure_cinematics.hpp"
#include "game/actors/player_screen.hpp"
#include "game/cinematics/cinematic_screen.hpp"
#include "game/core/expansion_run.hpp"
#include "game/core/quality/quality_receivers.hpp"
#include "game/core/saving/progress_reports.hpp"
#include "game/drawing/drawing_figures.hpp"
#include "game/world/checkpoints/heart_refill_carrier.hpp"

namespace engine {

// `I` is both the base class and the key of the registration, so a fake is found under exactly the
// interface it implements.
template <class I>
class Offered : public I {
public:
    // Runs before the derived fake's fields and overrides exist. Registering may store the
    // reference, but must not call through the interface yet.
    explicit Offered(World& world) : _world(world) { world.providers().OfferService<I>(*this); }
    // Withdraws by address as well as by type, and uses the world to do so, which is why the world
    // has to be alive here.
    ~Offered() { _world.providers().Withdraw<I>(*this); }
    // The world knows this object by its address; a copy would be unregistered, yet would withdraw
    // itself on destruction.
    Offered(const Offered&) = delete;
    Offered& operator=(const Offered&) = delete;

private:
    World& _world;
};

struct FakeExpansion : Offered<game::ExpansionRun> {
    using Offered::Offered;
    // `takesContinue` is the answer that ContinueAfterDeath gives. The call is counted in
    // `continues` even when the answer is false, so a test can tell a refused offer from one never
    // made.
    bool running = false, damage = false, takesContinue = false;
    std::string room;
    int continues = 0;
    bool expansionRunning() const override { return running; }
    // Writes the same field that expansionRunning reads, so a switch made by the code under test
    // is visible to its next query.
    void SetExpansionSide(bool on) override { running = on; }
    bool damagePrevented() const override { return damage; }
    std::string currentRoom() const override { return room; }
    bool ContinueAfterDeath() override {
        ++continues;
        return takesContinue;
    }
};

struct FakeFigureCamera : Offered<game::FigureCamera> {
    using Offered::Offered;
    bool damage = false, cinematic = false, skipping = false;
    int givenBack = 0;
    bool damagePrevented() const override { return damage; }
    bool cinematicRunning() const override { return cinematic; }
    bool skippingCutscene() const override { return skipping; }
    // Also ends the cinematic, so code that asks cinematicRunning afterwards sees the camera back
    // with the player.
    void GiveBackToPlayer() override {
        ++givenBack;
        cinematic = false;
    }
};

struct FakeCutscenes : Offered<game::FigureCutscenes> {
    using Offered::Offered;
    bool active = false;
    int resets = 0;
    bool cutsceneActive() const override { return active; }
    // Clears `active` as well as counting; a caller that resets only while a cutscene is active
    // will therefore do it once.
    void ResetCutscene() override {
        ++resets;
        active = false;
    }
};

struct FakePlayerScreen : Offered<game::PlayerScreen> {
    using Offered::Offered;
    int hidden = 0, refreshes = 0;
    // One entry per call, in order, so the size gives how often the menu was shown and the entry
    // gives the cause.
    std::vector<game::DamageSource> deathMenus;
    void HideGameUI() override { ++hidden; }
    void RefreshGameUI() override { ++refreshes; }
    void ShowDeathMenu(game::DamageSource source) override { deathMenus.push_back(source); }
};

struct FakeCinematicScreen : Offered<game::CinematicScreen> {
    using Offered::Offered;
    bool deathMenu = false;
    // Separate lists keep the order within each kind of call, but not between a delay and a play
    // speed.
    std::vector<float> skipButtonDelays, playSpeeds;
    int skipButtonHides = 0;
    void ShowSkipButton(float delay) override { skipButtonDelays.push_back(delay); }
    void HideSkipButton() override { ++skipButtonHides; }
    void SetPlaySpeed(float scale) override { playSpeeds.push_back(scale); }
    bool deathMenuShown() const override { return deathMenu; }
};

struct FakeCinematicBars : Offered<game::CinematicBars> {
    using Offered::Offered;
    // A single list for all four methods, so a test can check the order of bars and fades against
    // each other.
    std::vector<std::string> calls;  // "show", "show ui", "hide", "hide ui", "to black", "from black"
    void ShowBars(bool handleUI) override { calls.push_back(handleUI ? "show ui" : "show"); }
    void HideBars(bool handleUI) override { calls.push_back(handleUI ? "hide ui" : "hide"); }
    void FadeToBlack() override { calls.emplace_back("to black"); }
    void FadeFromBlack() override { calls.emplace_back("from black"); }
};

struct FakeDrawingCamera : Offered<game::DrawingCamera> {
    using Offered::Offered;
    int introSetups = 0;
    bool preventsDrawing = false;
    std::vector<int> presets;
    void SetupIntro() override { ++introSetups; }
    void SetPreset(int preset) override { presets.push_back(preset); }
    bool drawingPrevented() const override { return preventsDrawing; }
    // Constant, because this fake has no projection to change; that is also why
    // ClearProjectionChange has nothing to do.
    bool projectionChanged() const override { return false; }
    void ClearProjectionChange() override {}
};

struct FakeQualityCamera : Offered<game::QualityCamera> {
    using Offered::Offered;
    bool placed = false;
    bool cameraPlaced() const override { return placed; }
};

struct FakeQualityReceiver : Offered<game::QualityReceiver> {
    using Offered::Offered;
    // Repeated levels are kept, so sending the same quality twice shows up as two entries.
    std::vector<game::QualityLevel> received;
    void SetGraphicsQuality(game::QualityLevel quality) override { received.push_back(quality); }
};

struct FakeHeartRefill : Offered<game::HeartRefillCarrier> {
    using Offered::Offered;
    int carried = 0;
    void CarryCooldownOver() override { ++carried; }
};

struct FakeAchievements : Offered<game::AchievementReports> {
    using Offered::Offered;
    bool signedInFlag = false;
    // One inner list per call, stored whether or not signedInFlag is set: holding reports back
    // while signed out is left to the caller.
    std::vector<std::vector<game::GameAchievement>> reported;
    bool signedIn() const override { return signedInFlag; }
    void EarnAchievements(const std::vector<game::GameAchievement>& list) override {
        reported.push_back(list);
    }
};

}  // namespace engine
