/*
 * Fires when the countdown in OnFrame runs out, or at once when ShootInkBall is called from
 * outside, which leaves the countdown as it was. Both ways go through FreeBall, which lends out a
 * ball from _inkBalls or adds a new one. A ball counts as free purely because its object is
 * inactive, so nothing is handed back explicitly.
 */
#include "game/creatures/ink/ink_ball_shooter.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/actors/player.hpp"
#include "game/creatures/ink/ink_ball.hpp"

namespace game {

void InkBallShooter::DescribeFields(engine::Fields<InkBallShooter> f) {
    f.add("inkBallPrefab", &InkBallShooter::inkBallPrefab);
}

void InkBallShooter::RegisterEntryPoints(engine::EntryPoints<InkBallShooter> e) {
    e.add("ShootInkBall", &InkBallShooter::ShootInkBall);
    e.add("SetDelay", &InkBallShooter::SetDelay);
    e.add("Toggle", &InkBallShooter::Toggle);
    e.add("Disable", &InkBallShooter::Disable);
}

void InkBallShooter::OnCreate() { audio = GetComponent<engine::AudioSource>(); }

void InkBallShooter::OnFrame() {
    if (_shootCounter > 0) {
        _shootCounter -= time().deltaTime();
        return;
    }
    // Reached on the frame after the counter has run out. The overshoot is dropped, so the real
    // period is slightly longer than _shootTime.
    ShootInkBall();
    _shootCounter = _shootTime;
}

void InkBallShooter::SetDelay(float delay) {
    _shootTime = delay;
    _shootCounter = delay;
}

InkBall* InkBallShooter::FreeBall() {
    for (auto& ball : _inkBalls)
        if (ball && !ball->sceneObject().activeSelf()) return ball.get();
    engine::SceneObject* made = world().Instantiate(inkBallPrefab, transform().position());
    InkBall* ball = made ? made->Get<InkBall>() : nullptr;
    if (!ball) {
        engine::Log::Warning("InkBallShooter on " + sceneObject().name + ": template \"" + inkBallPrefab +
                             "\" gave no ink ball");
        // An object without an InkBall never joins the pool and would otherwise stay in the world.
        if (made) world().Destroy(made);
        return nullptr;
    }
    _inkBalls.emplace_back(ball);
    return ball;
}

void InkBallShooter::ShootInkBall() {
    InkBall* ball = FreeBall();
    if (!ball) return;
    const engine::Vector3 from = transform().position();
    engine::Vector3 target = from;
    if (Player::instance) {
        const engine::Vector3 p = Player::instance->transform().position();
        // Aims at height 0 under the player: from (0, 5, 0) with the player at (3, 2, 4) the ball
        // heads along (3, -5, 4), normalized.
        target = engine::Vector3(p.x, 0, p.z);
    }
    ball->Shoot(from, engine::Normalized(target - from));
    if (audio) {
        audio->Play();
        audio->PlayScheduled(0.01);  // long past on the audio clock: it sounds at once
    }
}

}  // namespace game
