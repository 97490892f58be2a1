#pragma once
// Swaps one mesh for another on every mesh filter of the loaded scenes, when the content asks.
#include <memory>

#include "engine/object/component.hpp"
#include "engine/render/mesh.hpp"

namespace game {

class MeshReassign : public engine::Component {
public:
    std::shared_ptr<engine::Mesh> toReplace;
    std::shared_ptr<engine::Mesh> replaceWith;

    void Replace();

    static void RegisterEntryPoints(engine::EntryPoints<MeshReassign> e) {
        e.add("Replace", &MeshReassign::Replace);
    }
};

// A marker the content puts on objects; it does nothing by itself.
class MeshCleanup : public engine::Component {};

}  // namespace game
