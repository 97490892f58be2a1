#pragma once
// A particle system simulated on the CPU: particles are emitted from a shape at a rate, live for a
// lifetime, move with their speed (and gravity), and change size and colour over their life. They
// are drawn as camera-facing quads. Play, stop, pause, clear and simulate ahead work like a player.
#include <vector>

#include "engine/math/random.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

enum class ParticleShape { Point, Sphere, Box, Mesh };
enum class ParticleSpace { Local, World };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };
inline std::span<const FieldEnumName> FieldEnumNames(ParticleShape) {
    static constexpr FieldEnumName names[] = {{"Point", 0}, {"Sphere", 1}, {"Box", 2}, {"Mesh", 3}};
    return names;
}
inline std::span<const FieldEnumName> FieldEnumNames(ParticleSpace) {
    static constexpr FieldEnumName names[] = {{"Local", 0}, {"World", 1}};
    return names;
}

struct Particle {
    Vector3 position{0.0f};  // in the simulation space
    Vector3 velocity{0.0f};
    float rotation = 0.0f;  // radians
    // Of `rotation`, taken at birth: every particle's quad is turned by it in every frame.
    float rotationCos = 1.0f, rotationSin = 0.0f;
    float startSize = 1.0f;
    Color startColor = Color::white();
    float lifetime = 1.0f;
    float age = 0.0f;
    float size() const;
    float normalizedAge() const { return lifetime > 0 ? age / lifetime : 1.0f; }
};

class ParticleSystem final : public Renderer {
public:
    // --- main settings ---------------------------------------------------------------------------
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white();
    float startRotation = 0.0f;    // radians
    float gravityModifier = 0.0f;  // times 9.81 downward
    ParticleSpace simulationSpace = ParticleSpace::Local;
    bool useUnscaledTime = false;
    int maxParticles = 1000;
    // --- emission --------------------------------------------------------------------------------
    bool emissionEnabled = true;
    float rateOverTime = 10.0f;  // particles per second
    // --- shape -----------------------------------------------------------------------------------
    ParticleShape shape = ParticleShape::Point;
    float radius = 1.0f;              // sphere
    Vector3 boxSize{1.0f};            // box
    std::shared_ptr<Mesh> shapeMesh;  // mesh: particles start on its triangles
    // --- over the particle's life ----------------------------------------------------------------
    float sizeOverLifetimeStart = 1.0f;             // size multiplier at birth ...
    float sizeOverLifetimeEnd = 1.0f;               // ... and at death, blended linearly
    Color colorOverLifetimeStart = Color::white();  // colour multiplier at birth ...
    Color colorOverLifetimeEnd = Color::white();    // ... and at death
    float speedOverLifetimeEnd = 1.0f;              // speed multiplier reached at death

    static void DescribeFields(Fields<ParticleSystem> f) {
        f.add("duration", &ParticleSystem::duration, 0.0f, 1e6f)
            .add("looping", &ParticleSystem::looping)
            .add("playOnAwake", &ParticleSystem::playOnAwake)
            .add("startLifetime", &ParticleSystem::startLifetime, 0.0f, 1e6f)
            .add("startSpeed", &ParticleSystem::startSpeed)
            .add("startSize", &ParticleSystem::startSize, 0.0f, 1e6f)
            .add("startColor", &ParticleSystem::startColor)
            .add("startRotation", &ParticleSystem::startRotation)
            .add("gravityModifier", &ParticleSystem::gravityModifier)
            .add("simulationSpace", &ParticleSystem::simulationSpace)
            .add("useUnscaledTime", &ParticleSystem::useUnscaledTime)
            .add("maxParticles", &ParticleSystem::maxParticles, 0, 100000)
            .add("emissionEnabled", &ParticleSystem::emissionEnabled)
            .add("rateOverTime", &ParticleSystem::rateOverTime, 0.0f, 1e6f)
            .add("shape", &ParticleSystem::shape)
            .add("radius", &ParticleSystem::radius, 0.0f, 1e6f)
            .add("boxSize", &ParticleSystem::boxSize)
            .add("sizeOverLifetimeStart", &ParticleSystem::sizeOverLifetimeStart)
            .add("sizeOverLifetimeEnd", &ParticleSystem::sizeOverLifetimeEnd)
            .add("colorOverLifetimeStart", &ParticleSystem::colorOverLifetimeStart)
            .add("colorOverLifetimeEnd", &ParticleSystem::colorOverLifetimeEnd)
            .add("speedOverLifetimeEnd", &ParticleSystem::speedOverLifetimeEnd);
    }

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // `withChildren` also reaches every particle system below this object.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Advances by `t` seconds at once (in steps); with `restart`, from an empty system at time 0.
    // The play state is kept, so a paused or stopped system stays so.
    void Simulate(float t, bool withChildren = true, bool restart = true);
    void Emit(int count);

    bool isPlaying() const { return _state == State::Playing; }
    bool isPaused() const { return _state == State::Paused; }
    bool isStopped() const { return _state == State::Stopped; }
    // Playing and still making particles (emission on, and within its duration or looping).
    bool isEmitting() const;
    int particleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& particles() const { return _particles; }
    // Seconds into the system's duration.
    float playbackTime() const { return _time; }
    // Seeds this system's own random source, so runs repeat.
    void SetRandomSeed(uint32_t seed) { _random.InitState(seed); }

    const Mesh* GetGeometry(const Camera* camera, Matrix4x4& matrix) override;

private:
    enum class State { Stopped, Playing, Paused };
    template <class Fn>
    void ForEach(bool withChildren, Fn&& fn);
    void Step(float dt, bool emit);
    void SpawnOne();

    State _state = State::Stopped;
    bool _stopping = false;  // stopped but letting live particles finish
    float _time = 0.0f;
    float _emitCarry = 0.0f;
    std::vector<Particle> _particles;
    Random _random{0x51A3u};
    Mesh _quads;
    std::vector<uint32_t> _quadIndices;  // two triangles a quad, grown to the most quads drawn
};

}  // namespace engine
