#pragma once
// Helpers for building interfaces at run time. AddChild puts a new object (empty, from a template,
// or a copy of another) under `parent` at the parent's origin with no rotation and unit scale, on
// the parent's layer, so it lands in the parent's interface the way content would have placed it.
#include <string_view>

namespace engine {

class SceneObject;

namespace UITools {
SceneObject& AddChild(SceneObject& parent);
// Null, with the template system's error line, when no template is registered at `templatePath`.
SceneObject* AddChild(SceneObject& parent, std::string_view templatePath);
SceneObject& AddChild(SceneObject& parent, const SceneObject& original);
// Sets the layer of `object` and of everything below it.
void SetLayerRecursively(SceneObject& object, int layer);
}  // namespace UITools

}  // namespace engine
