#pragma once
// A skinned mesh drawn rigidly: the mesh follows its object's transform as a whole and the bones are
// kept for content that reads them, not used to bend it. The figures and pages that carry one are
// posed by moving whole objects, so a rigid draw shows them as they are.
#include <memory>
#include <vector>

#include "engine/object/ref.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

class Transform;

class SkinnedMeshRenderer final : public Renderer {
public:
    std::shared_ptr<Mesh> sharedMesh;
    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;

    const Mesh* GetGeometry(const Camera* camera, Matrix4x4& matrix) override;
};

}  // namespace engine
