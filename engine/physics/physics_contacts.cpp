#include "engine/physics/physics_world_impl.hpp"

// Which pairs touch after a step, and the enter, stay and exit callbacks to both sides of each.
#include "engine/object/component.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {

PhysicsWorld::Impl::ObjectInfo PhysicsWorld::Impl::Describe(const btCollisionObject* o) {
    ObjectInfo info;
    if (o->getUserIndex() == kColliderObject) {
        auto* c = static_cast<ColliderState*>(o->getUserPointer());
        info.body = c->body;
        info.trigger = c->trigger();
        info.layer = c->layer;
    } else if (o->getUserIndex() == kBodyObject) {
        auto* b = static_cast<BodyState*>(o->getUserPointer());
        info.body = b;
        info.layer = b->layer;
    }
    return info;
}

bool PhysicsWorld::Impl::PairAllowed(const btCollisionObject* a, const btCollisionObject* b) {
    ObjectInfo ia = Describe(a), ib = Describe(b);
    if (ia.body && ia.body == ib.body) return false;  // parts of one body never meet
    if (!ia.body && !ib.body) return false;           // static against static: nothing moves
    bool dynA = ia.body && !ia.body->kinematic, dynB = ib.body && !ib.body->kinematic;
    if (!dynA && !dynB && !ia.trigger && !ib.trigger) return false;
    return settings().LayersCollide(ia.layer, ib.layer);
}

ColliderState* PhysicsWorld::Impl::Resolve(const btCollisionObject* o, int child) {
    if (o->getUserIndex() == kColliderObject) return static_cast<ColliderState*>(o->getUserPointer());
    if (o->getUserIndex() != kBodyObject) return nullptr;
    auto* b = static_cast<BodyState*>(o->getUserPointer());
    if (b->solids.empty()) return nullptr;
    if (!b->compound) return b->solids.front();
    if (child < 0 || child >= static_cast<int>(b->solids.size())) return nullptr;
    return b->solids[child];
}

bool PhysicsWorld::Impl::HasChildren(const btCollisionObject* o) {
    return o->getUserIndex() == kBodyObject && static_cast<const BodyState*>(o->getUserPointer())->compound;
}

void PhysicsWorld::Impl::MeetingsOf(const btPersistentManifold& manifold) {
    const int points = manifold.getNumContacts();
    const btCollisionObject* o0 = manifold.getBody0();
    const btCollisionObject* o1 = manifold.getBody1();
    auto add = [&](Pair& pair, const btManifoldPoint& pt, bool swap) {
        // Bullet's normal points from body 1 toward body 0; store it as seen from `a`.
        Vector3 normal = FromBt(pt.m_normalWorldOnB);
        if (swap) normal = -normal;
        contactPool.push_back(
            {FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f), normal, pt.getDistance()});
        ++pair.count;
    };
    // Most pairs have no one to hear of them (crates on crates, props on the ground): what the step
    // noted on both objects tells so without looking at their objects. Such a pair is still followed,
    // for a listener that comes while it lasts, but it carries no points and is told to no one.
    const int f0 = o0->getUserIndex2(), f1 = o1->getUserIndex2();
    const bool noted = f0 != kUnnoted && f1 != kUnnoted;
    auto heard = [&](const ColliderState& c0, const ColliderState& c1, bool trigger) {
        if (noted) return ((f0 | f1) & (trigger ? kHearsTriggers : kHearsCollisions)) != 0;
        return Heard(c0, c1, trigger);
    };
    if (!HasChildren(o0) && !HasChildren(o1)) {
        ColliderState* c0 = Resolve(o0, -1);
        ColliderState* c1 = Resolve(o1, -1);
        if (!c0 || !c1 || c0 == c1) return;
        const bool trigger = c0->trigger() || c1->trigger();
        const bool swap = c1->id < c0->id;
        Pair pair{swap ? c1 : c0, swap ? c0 : c1, trigger, heard(*c0, *c1, trigger)};
        bool touching = false;
        for (int p = 0; p < points; ++p) {
            const btManifoldPoint& pt = manifold.getContactPoint(p);
            if (pt.getDistance() > (trigger ? 0.0f : kTouchDistance)) continue;
            touching = true;
            if (trigger || !pair.heard) break;  // a trigger pair carries no points
            if (pair.count == 0) pair.first = static_cast<uint32_t>(contactPool.size());
            add(pair, pt, swap);
        }
        if (touching) met.push_back(pair);
        return;
    }
    const size_t first = met.size();  // pairs of this manifold start here
    for (int p = 0; p < points; ++p) {
        const btManifoldPoint& pt = manifold.getContactPoint(p);
        ColliderState* c0 = Resolve(o0, pt.m_index0);
        ColliderState* c1 = Resolve(o1, pt.m_index1);
        if (!c0 || !c1 || c0 == c1) continue;
        bool trigger = c0->trigger() || c1->trigger();
        if (pt.getDistance() > (trigger ? 0.0f : kTouchDistance)) continue;
        bool swap = c1->id < c0->id;
        Pair pair{swap ? c1 : c0, swap ? c0 : c1, trigger, heard(*c0, *c1, trigger)};
        auto it = std::find_if(met.begin() + static_cast<std::ptrdiff_t>(first), met.end(),
                               [&](const Pair& q) { return q.Same(pair); });
        if (it == met.end()) {
            met.push_back(pair);
            it = met.end() - 1;
        }
        if (trigger || !pair.heard) continue;
        // The points of one pair within one manifold are adjacent in the pool.
        if (it->count == 0) it->first = static_cast<uint32_t>(contactPool.size());
        if (it->first + it->count != contactPool.size()) continue;  // a second pair interleaved
        add(*it, pt, swap);
    }
}

// A manifold keeps its points from step to step and only drops one that has drifted apart along
// the contact; a body that leaves a volume by moving along that line (or far away at once) keeps a
// point that reads as touching, and holds it for as long as the broadphase keeps the pair, which,
// with several pairs to tidy, may be long after the body is gone. The solver wants that memory for
// solid contacts; a trigger only asks whether the two meet now. Pairs the step will not look at
// (both sides asleep) keep their points, as they keep their places.
void PhysicsWorld::Impl::ForgetTriggerPoints() {
    auto trigger = [](const btCollisionObject* o) {
        const int noted = o->getUserIndex2();
        if (noted != kUnnoted) return (noted & kTriggerObject) != 0;
        return o->getUserIndex() == kColliderObject &&
               static_cast<const ColliderState*>(o->getUserPointer())->trigger();
    };
    const int n = dispatcher.getNumManifolds();
    for (int m = 0; m < n; ++m) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        if (manifold->getNumContacts() == 0) continue;
        const btCollisionObject* o0 = manifold->getBody0();
        const btCollisionObject* o1 = manifold->getBody1();
        if (!trigger(o0) && !trigger(o1)) continue;
        if (!o0->isActive() && !o1->isActive()) continue;
        manifold->clearManifold();
    }
}

void PhysicsWorld::Impl::Touching(std::vector<Pair>& out) {
    met.clear();
    contactPool.clear();
    const int n = dispatcher.getNumManifolds();
    for (int m = 0; m < n; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        if (manifold->getNumContacts() > 0) MeetingsOf(*manifold);
    }
    // Manifolds keep their order from step to step, so the pairs mostly come as they did in the
    // last step, and its sorted order holds again. Equal pairs keep the order they came in.
    const bool asBefore =
        met.size() == lastMet.size() && std::equal(met.begin(), met.end(), lastMet.begin(),
                                                   [](const Pair& x, const Pair& y) { return x.Same(y); });
    if (!asBefore) {
        metOrder.resize(met.size());
        for (size_t i = 0; i < met.size(); ++i) {
            const Pair& p = met[i];
            metOrder[i] = {p.aId, p.bId, p.trigger ? 1u : 0u, static_cast<uint32_t>(i)};
        }
        std::sort(metOrder.begin(), metOrder.end(), [](const MetKey& x, const MetKey& y) {
            if (x.a != y.a) return x.a < y.a;
            if (x.b != y.b) return x.b < y.b;
            if (x.trigger != y.trigger) return x.trigger < y.trigger;
            return x.index < y.index;
        });
        lastMet = met;
    }
    // Compound children keep manifolds of their own: fold pairs met in more than one.
    out.clear();
    for (const MetKey& key : metOrder) {
        const Pair& p = met[key.index];
        if (!out.empty() && out.back().Same(p)) {
            Pair& m = out.back();
            auto first = static_cast<uint32_t>(contactPool.size());
            for (uint32_t k = 0; k < m.count; ++k) contactPool.push_back(contactPool[m.first + k]);
            for (uint32_t k = 0; k < p.count; ++k) contactPool.push_back(contactPool[p.first + k]);
            m.first = first;
            m.count += p.count;
            m.heard = m.heard || p.heard;
        } else {
            out.push_back(p);
        }
    }
}

void PhysicsWorld::Impl::Report() {
    // The storage is lent from the kept buffers (a step run from a callback finds them empty and
    // makes its own).
    std::vector<Pair> now = std::move(touchingBuffer);
    std::vector<Pair> before = std::move(beforeBuffer);
    std::vector<Event> events = std::move(eventBuffer);
    Touching(now);
    before.swap(pairs);
    events.clear();
    size_t i = 0, k = 0;
    while (i < now.size() || k < before.size()) {
        if (k == before.size() || (i < now.size() && now[i].Before(before[k]))) {
            events.push_back({Phase::Enter, i++});
        } else if (i == now.size() || before[k].Before(now[i])) {
            events.push_back({Phase::Exit, k++});
        } else {
            events.push_back({Phase::Stay, i++});
            ++k;
        }
    }
    pairs.clear();
    for (const Pair& p : now) pairs.emplace_back(p.a, p.b, p.trigger);
    ++delivering;
    for (const Event& e : events) {
        const Pair& p = e.phase == Phase::Exit ? before[e.index] : now[e.index];
        // Most pairs touching now have no one to tell (an exit is looked at as it comes).
        if (e.phase != Phase::Exit && !p.heard) continue;
        if (p.a->removed || p.b->removed) continue;
        Deliver(p, e.phase, *p.a, *p.b, false);
        if (p.a->removed || p.b->removed) continue;
        Deliver(p, e.phase, *p.b, *p.a, true);
    }
    if (--delivering == 0) {
        retiredColliders.clear();
        retiredBodies.clear();
    }
    touchingBuffer = std::move(now);
    beforeBuffer = std::move(before);
    eventBuffer = std::move(events);
}

void PhysicsWorld::Impl::DeliverExitsOf(ColliderState& gone) {
    std::vector<Pair> ending;
    for (auto it = pairs.begin(); it != pairs.end();) {
        if (it->a == &gone || it->b == &gone) {
            ending.push_back(*it);
            it = pairs.erase(it);
        } else {
            ++it;
        }
    }
    if (ending.empty()) return;
    ++delivering;
    for (const Pair& p : ending) {
        ColliderState& other = p.a == &gone ? *p.b : *p.a;
        if (other.removed) continue;
        Deliver(p, Phase::Exit, other, gone, p.a == &gone);
    }
    if (--delivering == 0) {
        retiredColliders.clear();
        retiredBodies.clear();
    }
}

Vector3 PhysicsWorld::Impl::VelocityOf(const ColliderState& s) {
    if (!s.body) return Vector3(0.0f);
    return s.body->kinematic ? FromBt(s.body->body->getLinearVelocity()) : s.body->stepVelocity;
}

bool PhysicsWorld::Impl::Hears(const Component& c, bool trigger) {
    return trigger ? c.receivesTriggers() : c.receivesCollisions();
}

bool PhysicsWorld::Impl::Listens(const SceneObject* o, bool trigger) {
    return o && (trigger ? o->mayHearTriggers() : o->mayHearCollisions());
}

bool PhysicsWorld::Impl::Heard(const ColliderState& a, const ColliderState& b, bool trigger) {
    auto hears = [trigger](const ColliderState& s) {
        return Listens(s.sceneObject, trigger) || (s.body && Listens(s.body->sceneObject, trigger));
    };
    return hears(a) || hears(b);
}

int PhysicsWorld::Impl::HookBits(const SceneObject* o) {
    if (!o) return 0;
    return (o->mayHearCollisions() ? kHearsCollisions : 0) | (o->mayHearTriggers() ? kHearsTriggers : 0);
}

void PhysicsWorld::Impl::NoteHearing(ColliderState& s) {
    if (!s.object) return;
    int bits = (s.trigger() ? kTriggerObject : 0) | HookBits(s.sceneObject);
    if (s.body) bits |= HookBits(s.body->sceneObject);
    s.object->setUserIndex2(bits);
}

void PhysicsWorld::Impl::NoteHearing(BodyState& b) {
    int bits = HookBits(b.sceneObject);
    if (b.solidsElsewhere) {
        for (const ColliderState* s : b.solids) bits |= HookBits(s->sceneObject);
    }
    b.body->setUserIndex2(bits);
}

void PhysicsWorld::Impl::Deliver(const Pair& p, Phase phase, ColliderState& self, ColliderState& other,
                                 bool flip) {
    SceneObject* targets[2] = {self.sceneObject, nullptr};
    if (self.body && self.body->sceneObject != targets[0]) targets[1] = self.body->sceneObject;
    // Most pairs have no one to tell.
    if (!Listens(targets[0], p.trigger) && !Listens(targets[1], p.trigger)) return;
    Collider& otherCollider = *other.collider;
    Collision collision;
    // Figures touch the ground every step: the contacts go into room kept from the last delivery,
    // handed back however this one ends (a delivery from inside a handler starts with none).
    struct GiveBack {
        std::vector<ContactPoint>& from;
        std::vector<ContactPoint>& to;
        ~GiveBack() {
            from.clear();
            to.swap(from);
        }
    } giveBack{collision.contacts, contactsBuffer};
    collision.contacts.swap(contactsBuffer);
    collision.contacts.clear();
    if (!p.trigger) {
        collision.collider = &otherCollider;
        collision.rigidbody = other.body ? other.body->rb : nullptr;
        collision.sceneObject = &otherCollider.sceneObject();
        collision.relativeVelocity = VelocityOf(other) - VelocityOf(self);
        collision.contacts.reserve(p.count);
        for (uint32_t i = 0; i < p.count; ++i) {
            const RawContact& raw = contactPool[p.first + i];
            ContactPoint mine;
            mine.point = raw.point;
            mine.normal = flip ? -raw.normal : raw.normal;
            mine.separation = raw.separation;
            mine.thisCollider = self.collider;
            mine.otherCollider = &otherCollider;
            collision.contacts.push_back(std::move(mine));
        }
    }
    for (SceneObject* o : targets) {
        if (!o) continue;
        const auto& comps = o->components();
        for (size_t i = 0; i < comps.size(); ++i) {
            if (self.removed || other.removed) return;
            Component* c = comps[i].get();
            if (!c || !Hears(*c, p.trigger) || !c->alive() || !o->activeInHierarchy()) continue;
            if (p.trigger) {
                if (phase == Phase::Enter) c->OnTriggerEnter(otherCollider);
                if (phase == Phase::Stay) c->OnTriggerStay(otherCollider);
                if (phase == Phase::Exit) c->OnTriggerExit(otherCollider);
            } else {
                if (phase == Phase::Enter) c->OnCollisionEnter(collision);
                if (phase == Phase::Stay) c->OnCollisionStay(collision);
                if (phase == Phase::Exit) c->OnCollisionExit(collision);
            }
        }
    }
}

}  // namespace engine
