/*
 * Turns a collider's settings and world scale into a Bullet shape, and works out where that shape
 * sits in the world. BuildShape leaves its result in the collider's state: simple shapes are
 * constructed in the state's own shapeRoom, while a mesh shape is on the heap and reads vertex and
 * index copies the state also holds. Scale is baked into the shape, so a new scale needs a new
 * shape, while a move or turn only needs a new ColliderPose.
 */
#include "engine/physics/physics_world_impl.hpp"

// Bullet shapes built from the colliders' settings and their transforms' scale.
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/sphere_collider.hpp"

namespace engine {

btTransform PhysicsWorld::Impl::ColliderPose(const ColliderState& s) {
    const Collider& c = *s.collider;
    Transform& t = c.transform();
    Vector3 center{0.0f};
    switch (c.kind()) {
        case Collider::Kind::Box:
            center = static_cast<const BoxCollider&>(c).center();
            break;
        case Collider::Kind::Sphere:
            center = static_cast<const SphereCollider&>(c).center();
            break;
        case Collider::Kind::Capsule:
            center = static_cast<const CapsuleCollider&>(c).center();
            break;
        case Collider::Kind::Mesh:
            break;
    }
    // Only position and rotation go into the pose; BuildShape has already put the scale into the
    // shape.
    return Pose(t.TransformPoint(center), t.rotation());
}

void PhysicsWorld::Impl::BuildShape(ColliderState& s) {
    const Collider& c = *s.collider;
    Vector3 scale = glm::abs(c.transform().lossyScale());
    // The signed scale is kept for SyncTransforms to compare and for meshes, which a negative
    // scale mirrors.
    s.scale = c.transform().lossyScale();
    // The old shape is out of the simulation by now, and its room is the new one's.
    s.shape.reset();
    // ShapeFree marks the room unusable when it takes a shape apart, so this must follow the reset
    // and precede any placement new.
    detail::MarkUsable(s.shapeRoom, detail::kShapeRoom);
    std::unique_ptr<btCollisionShape, detail::ShapeFree> shape;
    auto inPlace = [](auto* made) {
        return std::unique_ptr<btCollisionShape, detail::ShapeFree>(made, {true});
    };
    switch (c.kind()) {
        case Collider::Kind::Box: {
            // Size (2, 1, 0) at scale (1, -3, 1) gives half extents (1, 1.5, 0.0001): never
            // negative, never flat.
            Vector3 half =
                glm::max(glm::abs(static_cast<const BoxCollider&>(c).size()) * scale * 0.5f, Vector3(1e-4f));
            auto* box = new (s.shapeRoom) btBoxShape(ToBt(half));
            // Bullet takes the margin out of the half extents, so a thin box needs a smaller one:
            // a smallest half of 0.1 gives 0.02, one of 1 gives the default 0.04.
            box->setMargin(std::min(kDefaultMargin, 0.2f * std::min({half.x, half.y, half.z})));
            shape = inPlace(box);
            break;
        }
        case Collider::Kind::Sphere: {
            float r = std::fabs(static_cast<const SphereCollider&>(c).radius()) * MaxAbs(scale);
            shape = inPlace(new (s.shapeRoom) btSphereShape(std::max(r, 1e-4f)));
            break;
        }
        case Collider::Kind::Capsule: {
            auto& cap = static_cast<const CapsuleCollider&>(c);
            float r = std::max(cap.WorldRadius(), 1e-4f);
            // Bullet wants the distance between cap centres, not the full height: height 2 with
            // radius 0.5 gives 1, and height 0.8 gives 0, a sphere.
            float cylinder = std::max(0.0f, cap.WorldHeight() - 2.0f * r);
            if (cap.direction() == CapsuleCollider::X) {
                shape = inPlace(new (s.shapeRoom) btCapsuleShapeX(r, cylinder));
            } else if (cap.direction() == CapsuleCollider::Z) {
                shape = inPlace(new (s.shapeRoom) btCapsuleShapeZ(r, cylinder));
            } else {
                shape = inPlace(new (s.shapeRoom) btCapsuleShape(r, cylinder));
            }
            break;
        }
        case Collider::Kind::Mesh: {
            auto& mesh = static_cast<const MeshCollider&>(c);
            s.meshArray.reset();
            s.meshVertices.clear();
            s.meshIndices.clear();
            // An empty mesh leaves the state with no shape at all, so s.shape can be null after a
            // build.
            if (mesh.triangleCount() == 0) break;
            Vector3 signedScale = s.scale;
            for (const Vector3& v : mesh.vertices()) {
                Vector3 p = v * signedScale;
                s.meshVertices.insert(s.meshVertices.end(), {p.x, p.y, p.z});
            }
            for (uint32_t i : mesh.indices()) s.meshIndices.push_back(static_cast<int>(i));
            // The part holds raw pointers into both vectors, so they are filled first and must not
            // change while the shape lives.
            btIndexedMesh part;
            part.m_numTriangles = mesh.triangleCount();
            part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(s.meshIndices.data());
            part.m_triangleIndexStride = 3 * sizeof(int);
            part.m_numVertices = static_cast<int>(mesh.vertices().size());
            part.m_vertexBase = reinterpret_cast<const unsigned char*>(s.meshVertices.data());
            part.m_vertexStride = 3 * sizeof(float);
            part.m_indexType = PHY_INTEGER;
            part.m_vertexType = PHY_FLOAT;
            s.meshArray = std::make_unique<btTriangleIndexVertexArray>();
            s.meshArray->addIndexedMesh(part, PHY_INTEGER);
            shape.reset(new btBvhTriangleMeshShape(s.meshArray.get(), true));
            break;
        }
    }
    if (shape) shape->setUserPointer(&s);
    // The move carries ShapeFree's inPlace flag along, so the shape is later released the way it
    // was made.
    s.shape = std::move(shape);
}

}  // namespace engine
