/*
 * Gives newly made or copied objects a uniform start under their parent. Each AddChild gets a
 * child attached to the parent, then hands it to Settle, which clears the local transform and
 * carries the parent's layer down the child's whole subtree.
 */
#include "engine/ui/ui_tools.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"

namespace engine::UITools {

namespace {
SceneObject& Settle(SceneObject& child, SceneObject& parent) {
    Transform& t = child.transform();
    t.SetLocalPosition(Vector3(0.0f));
    t.SetLocalRotation(Quat::Identity());
    t.SetLocalScale(Vector3(1.0f));
    SetLayerRecursively(child, parent.layer);
    return child;
}
}  // namespace

void SetLayerRecursively(SceneObject& object, int layer) {
    object.layer = layer;
    // A descendant's own layer is overwritten too; recursion stops at objects without children.
    for (Transform* c : object.transform().children()) SetLayerRecursively(c->sceneObject(), layer);
}

SceneObject& AddChild(SceneObject& parent) {
    SceneObject& child = parent.world().CreateObject("New Child", parent.scene());
    // Whatever local transform the attachment leaves is replaced by Settle.
    child.transform().SetParent(&parent.transform(), false);
    return Settle(child, parent);
}

SceneObject* AddChild(SceneObject& parent, std::string_view templatePath) {
    SceneObject* child = parent.world().Instantiate(templatePath, &parent.transform());
    return child ? &Settle(*child, parent) : nullptr;
}

SceneObject& AddChild(SceneObject& parent, const SceneObject& original) {
    return Settle(parent.world().Instantiate(original, &parent.transform()), parent);
}

}  // namespace engine::UITools
