/*
 * Runs a particle system as a small state machine and turns its live particles into one mesh of
 * quads. Step does the simulation for both OnFrame, once a frame, and Simulate, in slices of at
 * most kSimulateStep: it ages, moves and removes particles, then has SpawnOne add new ones. A soft
 * stop is State::Stopped together with _stopping, which keeps OnFrame stepping until the last
 * particle is gone. GetGeometry leaves the particles untouched, so it can run for several cameras
 * between steps.
 */
#include "engine/render/particle_system.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/math.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"

namespace engine {

namespace {
// Long simulations run in steps this long, so emission and motion stay close to frame-by-frame play.
constexpr float kSimulateStep = 1.0f / 30.0f;
}  // namespace

float Particle::size() const { return startSize; }

void ParticleSystem::OnCreate() {
    // A material assigned before this call is kept.
    if (sharedMaterials().empty()) SetSharedMaterial(Material::Create("Engine/Particle"));
}

void ParticleSystem::OnStart() {
    // A system that was already played or paused by hand is not started over.
    if (playOnAwake && _state == State::Stopped && !_stopping) Play(false);
}

template <class Fn>
void ParticleSystem::ForEach(bool withChildren, Fn&& fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    for (ParticleSystem* ps : sceneObject().GetAllInChildren<ParticleSystem>(true)) fn(*ps);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        // A stopped system starts its duration again; a paused one carries on.
        if (ps._state == State::Stopped) ps._time = 0.0f;
        ps._state = State::Playing;
        // Particles left from a soft stop live on beside the new ones.
        ps._stopping = false;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& ps) {
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) {
            ps._particles.clear();
            ps._state = State::Stopped;
            ps._stopping = false;
            ps._time = 0.0f;
        } else if (ps._state != State::Stopped || ps._stopping) {
            // Live particles run out their lives; the system counts as stopped once they are gone.
            ps._stopping = !ps._particles.empty();
            // A paused system with live particles goes this way too: its particles start moving
            // again, because OnFrame steps a stopping system but not a paused one.
            ps._state = State::Stopped;
            if (!ps._stopping) ps._time = 0.0f;
        }
        ps._emitCarry = 0.0f;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        if (ps._state == State::Playing) ps._state = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        ps._particles.clear();
        // With no particles left a soft stop is complete, so it is closed here just as OnFrame
        // would close it.
        if (ps._stopping) {
            ps._stopping = false;
            ps._time = 0.0f;
        }
    });
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    ForEach(withChildren, [t, restart](ParticleSystem& ps) {
        if (restart) {
            ps._particles.clear();
            ps._time = 0.0f;
            ps._emitCarry = 0.0f;
        }
        // A negative `t` runs no steps, though a restart has still emptied the system.
        float left = std::max(0.0f, t);
        while (left > 0.0f) {
            float dt = std::min(left, kSimulateStep);
            // A paused system emits here as if it were playing. A stopped one emits only on a
            // restart; otherwise its particles just age. For t = 0.05 the loop takes one step of
            // 1/30 s and one of about 0.0167 s.
            ps.Step(dt, ps._state != State::Stopped || restart);
            left -= dt;
        }
    });
}

bool ParticleSystem::isEmitting() const {
    return _state == State::Playing && emissionEnabled && (looping || _time < duration);
}

// Works in any state and ignores emissionEnabled, the rate and the duration; only maxParticles
// limits it.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) SpawnOne();
}

void ParticleSystem::OnFrame() {
    if (_state == State::Paused) return;
    if (_state == State::Stopped && !_stopping) return;
    const Time& clock = world().time();
    float dt = useUnscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime();
    Step(dt, _state == State::Playing);
    // Step ends only a playing system by itself, so the end of a soft stop is noticed here.
    if (_stopping && _particles.empty()) {
        _stopping = false;
        _time = 0.0f;
    }
}

void ParticleSystem::Step(float dt, bool emit) {
    if (dt <= 0.0f) return;
    // Age and move first, so a particle born this step starts where it was emitted.
    const Vector3 gravity = Vec::down * (9.81f * gravityModifier);
    for (Particle& p : _particles) {
        p.age += dt;
        // The scale applies to the movement and not to the stored velocity, so it does not build
        // up from step to step. With an end value of 0, a particle at half its life moves at half
        // its velocity.
        float speedScale = 1.0f + (speedOverLifetimeEnd - 1.0f) * Mathf::Clamp01(p.normalizedAge());
        p.velocity += gravity * dt;
        p.position += p.velocity * speedScale * dt;
    }
    // The dead go before the births below, which frees their places under maxParticles.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emit && emissionEnabled && (looping || _time < duration)) {
        // A one-shot system emits only for the part of the step inside its duration: at _time 4.75
        // of 5, a step of 0.5 counts as 0.25.
        float active = looping ? dt : std::min(dt, duration - _time);
        // The fraction carries over so low rates are not rounded away. At rate 10 and steps of
        // 0.25, the first adds 2.5 and spawns 2, and the second reaches 3.0 and spawns 3.
        _emitCarry += rateOverTime * active;
        int n = static_cast<int>(std::floor(_emitCarry));
        _emitCarry -= static_cast<float>(n);
        for (int i = 0; i < n; ++i) SpawnOne();
    }
    _time += dt;
    // The overshoot is kept, so 5.5 in a duration of 5 becomes 0.5. A zero duration is left out
    // because fmod by zero gives NaN.
    if (looping && duration > 0.0f && _time >= duration) _time = std::fmod(_time, duration);
    // A one-shot system still counts as playing after its duration until its last particle is
    // gone.
    if (!looping && _time >= duration && _state == State::Playing && _particles.empty()) {
        _state = State::Stopped;
        _time = 0.0f;
    }
}

void ParticleSystem::SpawnOne() {
    // A birth refused here is dropped, not postponed, since Step has already taken it off the
    // carry.
    if (static_cast<int>(_particles.size()) >= maxParticles) return;
    Particle p;
    Vector3 pos(0.0f), dir = Vec::forward;
    switch (shape) {
        case ParticleShape::Point:
            dir = _random.onUnitSphere();
            break;
        case ParticleShape::Sphere:
            pos = _random.insideUnitSphere() * radius;
            dir = Normalized(pos);
            // A position at the exact centre, as with radius 0, gives no direction, so a random
            // one is used.
            if (SqrMagnitude(dir) == 0.0f) dir = _random.onUnitSphere();
            break;
        case ParticleShape::Box:
            pos =
                Vector3(_random.Range(-0.5f, 0.5f), _random.Range(-0.5f, 0.5f), _random.Range(-0.5f, 0.5f)) *
                boxSize;
            dir = Vec::forward;
            break;
        case ParticleShape::Mesh: {
            const Mesh* m = shapeMesh.get();
            if (!m || m->triangles().size() < 3) {
                dir = _random.onUnitSphere();
                break;
            }
            // A random point on a random triangle, moving along the triangle's normal.
            auto first =
                static_cast<size_t>(_random.Range(0, static_cast<int>(m->triangles().size() / 3))) * 3;
            const auto& v = m->vertices();
            const auto& t = m->triangles();
            Vector3 a = v[t[first]], b = v[t[first + 1]], c = v[t[first + 2]];
            float r1 = _random.value(), r2 = _random.value();
            // The two values span a parallelogram; folding its far half back keeps the point on
            // the triangle. For example 0.8 and 0.6 become 0.2 and 0.4.
            if (r1 + r2 > 1.0f) {
                r1 = 1.0f - r1;
                r2 = 1.0f - r2;
            }
            pos = a + (b - a) * r1 + (c - a) * r2;
            dir = Normalized(Cross(b - a, c - a));
            if (SqrMagnitude(dir) == 0.0f) dir = _random.onUnitSphere();
            break;
        }
    }
    // World particles take the emitter's placement once, at birth, and do not follow it later.
    // Local ones stay in its space until GetGeometry places them.
    if (simulationSpace == ParticleSpace::World) {
        pos = transform().TransformPoint(pos);
        dir = transform().TransformDirection(dir);
    }
    p.position = pos;
    p.velocity = dir * startSpeed;
    p.rotation = startRotation;
    p.rotationCos = std::cos(startRotation);
    p.rotationSin = std::sin(startRotation);
    p.startSize = startSize;
    p.startColor = startColor;
    p.lifetime = startLifetime;
    _particles.push_back(p);
}

const Mesh* ParticleSystem::GetGeometry(const Camera* camera, Matrix4x4& matrix) {
    if (_particles.empty()) return nullptr;
    // The vertices are written in world space for both simulation spaces, so the matrix stays
    // identity. When there are no particles it is not written at all.
    matrix = Matrix4x4(1.0f);
    const bool local = simulationSpace == ParticleSpace::Local;
    const Matrix4x4 toWorld = local ? transform().localToWorldMatrix() : Matrix4x4(1.0f);
    const Vector3 right = camera ? camera->transform().right() : Vec::right;
    const Vector3 up = camera ? camera->transform().up() : Vec::up;
    const size_t n = _particles.size();
    // Rebuilt every frame for every camera, so the arrays are resized and written in place; only the
    // index list, which depends on the count alone, is copied afresh when the count changes.
    _quads.name = "Particles";
    if (static_cast<size_t>(_quads.vertexCount()) != n * 4) {
        // The list only grows, and a smaller count uses its front part. Quad 1 has indices 4, 5,
        // 6, 6, 5, 7.
        while (_quadIndices.size() < n * 6) {
            auto b = static_cast<uint32_t>(_quadIndices.size() / 6 * 4);
            _quadIndices.insert(_quadIndices.end(), {b, b + 1, b + 2, b + 2, b + 1, b + 3});
        }
        std::vector<Vector2>& uv = _quads.editUV();
        const size_t had = uv.size() / 4;
        uv.resize(n * 4);
        // All quads share the same UVs, so only newly added ones need writing.
        for (size_t i = had; i < n; ++i) {
            uv[i * 4] = {0, 0};
            uv[i * 4 + 1] = {1, 0};
            uv[i * 4 + 2] = {0, 1};
            uv[i * 4 + 3] = {1, 1};
        }
        // The vertices must have their new size before SetTriangles, which refuses indices past
        // the end.
        _quads.editVertices().resize(n * 4);
        _quads.editColors().resize(n * 4);
        _quads.SetTriangles(std::vector<uint32_t>(_quadIndices.begin(),
                                                  _quadIndices.begin() + static_cast<std::ptrdiff_t>(n * 6)));
    }
    std::vector<Vector3>& verts = _quads.editVertices();
    std::vector<Color>& cols = _quads.editColors();
    Vector3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    const float sizeStart = sizeOverLifetimeStart, sizeChange = sizeOverLifetimeEnd - sizeOverLifetimeStart;
    const Color colorStart = colorOverLifetimeStart,
                colorChange = colorOverLifetimeEnd - colorOverLifetimeStart;
    for (size_t i = 0; i < n; ++i) {
        const Particle& p = _particles[i];
        const Vector3 c = local ? Vector3(toWorld * Vector4(p.position, 1.0f)) : p.position;
        const float t = Mathf::Clamp01(p.normalizedAge());
        // Half the side length: startSize 2 with multipliers 1 to 0 gives 0.5 at half life, a quad
        // 1 unit wide.
        const float half = 0.5f * p.startSize * (sizeStart + sizeChange * t);
        const float cs = p.rotationCos, sn = p.rotationSin;
        const Vector3 r = (right * cs + up * sn) * half, u = (up * cs - right * sn) * half;
        Vector3* q = &verts[i * 4];
        q[0] = c - r - u;
        q[1] = c + r - u;
        q[2] = c - r + u;
        q[3] = c + r + u;
        // On each axis the farthest corner lies |r| + |u| from the centre, which covers all four
        // corners without testing them one by one.
        const Vector3 reach = glm::abs(r) + glm::abs(u);
        lo = glm::min(lo, c - reach);
        hi = glm::max(hi, c + reach);
        std::fill_n(&cols[i * 4], 4, p.startColor * (colorStart + colorChange * t));
    }
    // Must follow editVertices, which marks the bounds stale; setting them here saves bounds()
    // another pass over the vertices.
    _quads.SetBounds(Bounds((lo + hi) * 0.5f, hi - lo));
    return &_quads;
}

}  // namespace engine
