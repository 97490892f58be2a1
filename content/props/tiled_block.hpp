#pragma once
// The built parts of the stand-in levels, each a component beside a mesh filter and a mesh renderer
// (a line renderer for the rope) that gives them their mesh and material when it is created, so a
// level file holds only where they stand and how big they are: stone and wooden blocks (standard
// cubes whose textures repeat by size through the tiled-coordinates component beside them), earth
// tiles flat on the ground, a hemp rope's look, and the haze that hides a level's far end.
#include <span>

#include "engine/math/color.hpp"
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class MeshRenderer;
}

namespace content {

enum class BlockPattern : int { Stone = 0, Wood = 1 };
inline std::span<const engine::FieldEnumName> FieldEnumNames(BlockPattern) {
    static constexpr engine::FieldEnumName names[] = {{"Stone", 0}, {"Wood", 1}};
    return names;
}

// A cube of stone courses or wood grain; the tiled-coordinates component on the same object is
// run at once, so the pattern repeats by the block's size from its first frame.
class TiledBlock : public engine::Component {
public:
    BlockPattern pattern = BlockPattern::Stone;

    void OnCreate() override;

    static void DescribeFields(engine::Fields<TiledBlock> f) { f.add("pattern", &TiledBlock::pattern); }
};

// Earth with pencil tufts and pebbles on a quad: `color` is the wash that the pattern is drawn as a
// fraction of, so a shader that shows the colour alone leaves a flat wash of the same tone. A
// stretch that names another in `sameMaterialAs` wears that one's material, so a shader change on
// the one changes both.
class GroundTiles : public engine::Component {
public:
    engine::Color color{0.927f, 0.886f, 0.783f, 1};
    int renderQueue = 1001;  // just above the ground's wash, under its ink marks
    engine::Ref<engine::MeshRenderer> sameMaterialAs;

    void OnCreate() override;

    static void DescribeFields(engine::Fields<GroundTiles> f);
};

// Twisted hemp on the line renderer beside it, repeated along the line's length.
class RopeLook : public engine::Component {
public:
    void OnCreate() override;
};

// A band of haze on a quad, faded upward; `color` gives its tone and its density at the foot.
class Fog : public engine::Component {
public:
    engine::Color color{0.96f, 0.93f, 0.86f, 0.7f};

    void OnCreate() override;

    static void DescribeFields(engine::Fields<Fog> f) { f.add("color", &Fog::color); }
};

}  // namespace content
