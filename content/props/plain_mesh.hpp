#pragma once
// A standard mesh in a plain material, set on the mesh filter and renderer beside it when the object
// is created: a flat ground or backdrop a script recolours.
#include <string>

#include "engine/math/color.hpp"
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/render/mesh.hpp"

namespace content {

class PlainMesh : public engine::Component {
public:
    engine::PrimitiveType primitive = engine::PrimitiveType::Quad;
    std::string shader = "Engine/UnlitColor";
    engine::Color color = engine::Color::white();

    void OnCreate() override;

    static void DescribeFields(engine::Fields<PlainMesh> f) {
        f.add("primitive", &PlainMesh::primitive)
            .add("shader", &PlainMesh::shader)
            .add("color", &PlainMesh::color);
    }
};

}  // namespace content
