/*
 * Moves the bars with one routine that plays the looping clip, shifts the object each frame until
 * it passes the goal height, then stops the sound. Raise and Lower differ only in the clip and the
 * sign of the direction.
 */
#include "game/world/doors/metal_bar_gate.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/time/time.hpp"

namespace game {

void MetalBarGate::OnCreate() {
    // A source set in the content keeps its own settings.
    if (audioSource) return;
    audioSource = &sceneObject().AddWith<engine::AudioSource>([](engine::AudioSource& source) {
        source.minDistance = 30;
        source.maxDistance = 100;
        source.spatialBlend = 0.88f;
        source.loop = true;
    });
}

void MetalBarGate::Raise() { Start(raise, 1); }
void MetalBarGate::Lower() { Start(lower, -1); }

void MetalBarGate::Start(std::shared_ptr<const engine::AudioClip> clip, float direction) {
    if (audioSource) audioSource->Stop();
    // The old move must end first, or two routines would pull the bars against each other and the
    // first to finish would silence the other.
    StopAllRoutines();
    StartRoutine(Move(std::move(clip), direction));
}

engine::Routine MetalBarGate::Move(std::shared_ptr<const engine::AudioClip> clip, float direction) {
    if (audioSource) {
        audioSource->clip = std::move(clip);
        audioSource->Play();
    }
    // A full trip of 11.75 units at 5 per second takes about 2.35 seconds. The height is tested
    // before each step, so the last step may pass the goal slightly; bars already there do not
    // move.
    const auto short_of_goal = [&] {
        const float y = transform().position().y;
        return direction > 0 ? y < kRaisedHeight : y > kLoweredHeight;
    };
    while (short_of_goal()) {
        co_await engine::NextFrame();
        transform().Translate(engine::Vector3(0, direction * kSpeed * time().deltaTime(), 0),
                              engine::Space::World);
    }
    if (audioSource) audioSource->Stop();
}

void MetalBarGate::DescribeFields(engine::Fields<MetalBarGate> f) {
    f.add("lower", &MetalBarGate::lower);
    f.add("raise", &MetalBarGate::raise);
    f.add("audioSource", &MetalBarGate::audioSource);
}

}  // namespace game
