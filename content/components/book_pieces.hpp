#pragma once
// Components that only the picture books need (the level-select book and the credits' book): sheets
// of paper and beads whose meshes are built from a few numbers when they are created, the wash under
// a page's little hill, the pages' drawing order, and the saves the credits' figures are drawn from.
#include <span>
#include <string>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"

namespace content {

// Sheet: a rectangle from its object out to `width` on the right, so scaling the object along x folds
// it onto the spine as a turning page does. Card: the same rectangle centred on its object. Bead: a
// slightly wobbly disc `width` across.
enum class PaperShape { Sheet, Card, Bead };
inline std::span<const engine::FieldEnumName> FieldEnumNames(PaperShape) {
    static constexpr engine::FieldEnumName names[] = {{"Sheet", 0}, {"Card", 1}, {"Bead", 2}};
    return names;
}

// A flat piece of paper (or a bead) in one plain colour, or showing the texture kept under `texture`
// (a page a camera films); set on the skinned mesh renderer beside it, else on the mesh filter and
// renderer beside it (added when missing). `renderQueue` -1 keeps the material's own.
class PaperPiece : public engine::Component {
public:
    PaperShape shape = PaperShape::Sheet;
    float width = 1;
    float height = 1;
    engine::Color color = engine::Color::white();
    std::string texture;
    int renderQueue = -1;

    static void DescribeFields(engine::Fields<PaperPiece> f);
    void OnCreate() override;
};

// A wash from the curve `points` down to `bottom`, a strip at a time, so hollows under a hill stay
// filled exactly (a fan from the centre would spill over them).
class WashBelow : public engine::Component {
public:
    std::vector<engine::Vector3> points;
    float bottom = 0;
    engine::Color color = engine::Color::white();

    static void DescribeFields(engine::Fields<WashBelow> f);
    void OnCreate() override;
};

// Puts every material under its parent in the transparent queue, sorted by depth far first, so a page
// with its ink and words hides every page behind it as a whole. It is its parent's last child: the
// pieces before it have made their materials by the time it is created.
class BackToFront : public engine::Component {
public:
    int renderQueue = 3000;

    static void DescribeFields(engine::Fields<BackToFront> f) {
        f.add("renderQueue", &BackToFront::renderQueue, 0, 5000);
    }
    void OnCreate() override;
};

// A scene started on its own (not through the start-up road) still shows the saved figures: the saves
// are read when it opens, unless the road has already read them. It sits on the scene's first object,
// so it runs before anything that draws a saved figure.
class LoadSavesFirst : public engine::Component {
public:
    void OnCreate() override;
};

}  // namespace content
