/*
 * Checks how liquid patches read a colour mask and what they then do to figures and creatures. A
 * mask is either painted by an overhead camera or filled with one colour; each patch copies its
 * window of the mask into a cached texture and answers from that copy, so a test has to step the
 * world before asking. Probe classes record the calls the patches make, and the tests call
 * CheckCollision directly instead of waiting for the game to do it. The last tests cover when the
 * copy is refreshed and how Liquids puts its questions to the patches under it.
 */
#include "game/drawn_items/liquids/liquid_patch.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/quaternion.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/raster_target.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/shader.hpp"
#include "game/actors/stickman.hpp"
#include "game/core/layer_constants.hpp"
#include "game/drawn_items/liquids/combo_patch.hpp"
#include "game/drawn_items/liquids/ink_patch.hpp"
#include "game/drawn_items/liquids/lava_patch.hpp"
#include "game/drawn_items/liquids/liquid_creature.hpp"
#include "game/drawn_items/liquids/liquids.hpp"
#include "game/drawn_items/liquids/water_patch.hpp"
#include "game/records/enums.hpp"
#include "tests/support/test_world.hpp"

namespace game {
namespace {
using engine::Color32;
using engine::Vector2;
using engine::Vector3;

// Red stands for lava, green for ink and blue for water, while blue with enough red is ice. Black
// is dry, and is also the mask camera's background.
constexpr Color32 kDry{0, 0, 0, 255};
constexpr Color32 kDeepWater{0, 0, 230, 255};
constexpr Color32 kIce{120, 0, 200, 255};
constexpr Color32 kInk{0, 230, 0, 255};
constexpr Color32 kLava{230, 60, 0, 255};

// A figure that notes what the liquids do to it.
class FigureProbe : public Stickman {
public:
    int hitWater = 0;
    std::vector<std::pair<float, DamageSource>> hurts;
    void HitWater() override { ++hitWater; }
    void Hurt(float amount, DamageSource source) override { hurts.emplace_back(amount, source); }
};

// A creature that notes which hooks the liquids call.
class CreatureProbe : public LiquidCreature {
public:
    int ink = 0, lava = 0, water = 0;
    void OnInk() override { ++ink; }
    void OnLava() override { ++lava; }
    void OnWater() override { ++water; }
};

// A mask of one colour made without a camera, for tests where the exact size or colour matters
// more than the painting.
std::shared_ptr<engine::RenderTexture> Filled(int w, int h, Color32 c) {
    auto mask = std::make_shared<engine::RenderTexture>(w, h);
    mask->target().Clear(c);
    return mask;
}

// A level's ground from above: a mask camera paints the liquid-mask layer of a 16 by 16 square
// around the origin into a 48 by 48 mask, 3 pixels a unit as the pushes assume, +x to the right
// and +z up.
struct MaskScene {
    engine::TestWorld world;
    std::shared_ptr<engine::RenderTexture> mask = std::make_shared<engine::RenderTexture>(48, 48);

    MaskScene() {
        auto& cam = world.CreateObject("Mask Camera");
        cam.transform().SetPosition({0, 20, 0});
        // Turned to look straight down, which puts world +z at the top of the picture.
        cam.transform().SetRotation(engine::Quat::Euler({90, 0, 0}));
        cam.AddWith<engine::Camera>([&](engine::Camera& c) {
            c.orthographic = true;
            // This is half the height of the view: 16 units over 48 pixels gives the 3 pixels a
            // unit.
            c.orthographicSize = 8;
            c.cullingMask = 1 << LayerConstants::LiquidMask;
            c.backgroundColor = engine::Color(0, 0, 0, 1);
            c.targetTexture = mask;
        });
    }
    // A rectangle of one colour lying on the ground, seen only by the mask camera.
    void Paint(const char* name, Vector2 min, Vector2 max, Color32 c) {
        auto& o = world.CreateObject(name);
        o.layer = LayerConstants::LiquidMask;
        o.transform().SetPosition({(min.x + max.x) / 2, 0, (min.y + max.y) / 2});
        o.transform().SetRotation(engine::Quat::Euler({90, 0, 0}));
        o.transform().SetLocalScale({max.x - min.x, max.y - min.y, 1});
        o.AddWith<engine::MeshFilter>(
            [](engine::MeshFilter& f) { f.SetMesh(engine::Mesh::Primitive(engine::PrimitiveType::Quad)); });
        o.AddWith<engine::MeshRenderer>([&](engine::MeshRenderer& r) {
            r.SetSharedMaterial(engine::Material::Create("Engine/UnlitColor", engine::ToColor(c)));
        });
    }
    // Lays a patch of the given world size flat on the ground. Offset and scale choose which part
    // of the mask it shows, as fractions of the mask. The renderer and its material are complete
    // before the patch component is added, because the patch takes its mask from them. Each patch
    // gets its own material, so one window cannot change another's.
    template <class Kind>
    Kind& Patch(const std::shared_ptr<engine::RenderTexture>& m, Vector3 at, Vector2 size,
                Vector2 offset = {0, 0}, Vector2 scale = {1, 1}) {
        auto& o = world.CreateObject("Patch");
        o.transform().SetPosition(at);
        o.transform().SetRotation(engine::Quat::Euler({90, 0, 0}));
        o.transform().SetLocalScale({size.x, size.y, 1});
        o.AddWith<engine::MeshRenderer>([&](engine::MeshRenderer& r) {
            auto material = engine::Material::Create("Engine/Textured", engine::Color::white());
            material->SetTexture("_Mask", m);
            material->SetTextureOffset("_Mask", offset);
            material->SetTextureScale("_Mask", scale);
            r.SetSharedMaterial(material);
        });
        return o.Add<Kind>();
    }
    template <class Kind>
    Kind& Patch() {
        // Covers exactly the square the mask camera sees, so a point painted at some x and z is
        // read back at the same x and z.
        return Patch<Kind>(mask, {0, 0, 0}, {16, 16});
    }
    // Without gravity and kinematic, the figure moves only when a patch or the test moves it. Its
    // capsule radius of 1 is the reach the shore tests count on.
    FigureProbe& Figure(Vector3 at) {
        auto& o = world.CreateObject("Figure");
        o.transform().SetPosition(at);
        o.AddWith<engine::CapsuleCollider>([](engine::CapsuleCollider& c) { c.SetRadius(1); });
        o.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) {
            r.SetUseGravity(false);
            r.SetKinematic(true);
        });
        auto& figure = o.Add<FigureProbe>();
        // The feet right under the figure: no body has sized it yet.
        if (figure.footOffset) figure.footOffset->transform().SetLocalPosition({0, 0, 0});
        return figure;
    }
    // The box is twice the half-width across. The probe is given its collider in the callback
    // because the push for creatures is sized from it.
    CreatureProbe& Creature(Vector3 at, float halfWidth) {
        auto& o = world.CreateObject("Creature");
        o.transform().SetPosition(at);
        auto& box = o.AddWith<engine::BoxCollider>([&](engine::BoxCollider& b) {
            b.SetSize({2 * halfWidth, 1, 2 * halfWidth});
        });
        return o.AddWith<CreatureProbe>([&](CreatureProbe& c) { c.collider = &box; });
    }
    // Past the re-read that follows the patches' first frames.
    void Settle() { world.StepSeconds(1.1f); }
};

// What the patch says about a point, as letters: W water, I ice, K ink, L lava.
std::string Kinds(LiquidPatch& patch, Vector3 p) {
    std::string s;
    if (patch.IsWater(p, 0.3f)) s += "W";
    if (patch.IsIce(p)) s += "I";
    if (patch.IsInk(p, 0.5f)) s += "K";
    if (patch.IsLava(p)) s += "L";
    return s;
}

TEST(LiquidMask, AKnownSceneReadsBackAtTheWorldPointsItWasPaintedAt) {
    MaskScene s;
    // Put apart in x and z alike, so a copy upside down or mirrored reads the wrong kinds.
    s.Paint("Pond", {-7, 3}, {-2, 7}, kDeepWater);
    s.Paint("Ink", {2, 3}, {7, 7}, kInk);
    s.Paint("Lava", {-7, -7}, {-2, -3}, kLava);
    s.Paint("Ice", {2, -7}, {7, -3}, kIce);
    auto& patch = s.Patch<ComboPatch>();
    s.Settle();

    struct Case {
        Vector3 at;
        std::string kinds;
    };
    // Infinite, NaN and huge coordinates have no pixel. They have to be turned away before
    // becoming an integer index and read as no liquid at all.
    const float inf = std::numeric_limits<float>::infinity(), nan = std::nanf("");
    const Case cases[] = {
        {{-4.5f, 0, 5}, "W"}, {{4.5f, 0, 5}, "K"},   {{-4.5f, 0, -5}, "L"},    {{4.5f, 0, -5}, "I"},
        {{0, 0, 0}, ""},      {{-4.5f, 0, -1}, ""},  {{4.5f, 3, 5}, "K"},  // the height is ignored
        {{-40, 0, 5}, ""},    {{4.5f, 0, 400}, ""},  {{1e30f, 0, -1e30f}, ""}, {{inf, 0, 0}, ""},
        {{nan, 0, nan}, ""},  {{-inf, 0, -inf}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Kinds(patch, c.at), c.kinds) << c.at.x << ", " << c.at.z;
    }
}

// The copy has 32 by 16 pixels over 8 by 4 units, so 4 pixels a unit, and its least corner is (10
// - 4, 20 - 2) = (6, 18). The centre is then (4 * 4, 2 * 4) = (16, 8).
TEST(LiquidMask, WorldPointsAndPixelsMapBothWaysAndTheLastColumnIsOutside) {
    MaskScene s;
    auto& patch = s.Patch<WaterPatch>(Filled(32, 16, kDeepWater), {10, 0, 20}, {8, 4});
    s.world.StepFrame();
    // The corner of least x and z is pixel (0, 0); x grows with px and z with py.
    EXPECT_EQ(patch.WorldPointToPixelPoint({6, 0, 18}), Vector2(0, 0));
    EXPECT_EQ(patch.WorldPointToPixelPoint({10, 0, 20}), Vector2(16, 8));
    // 0.125 * 4 = 0.5 pixels, which rounds to 0.
    EXPECT_EQ(patch.WorldPointToPixelPoint({6.125f, 0, 18}), Vector2(0, 0))
        << "a half pixel goes to the even one";
    EXPECT_EQ(patch.PixelPointToWorldPoint({16, 8}), Vector3(10, 0, 20));
    // x gives 7.8 * 4 = 31.2 and z gives 3.8 * 4 = 15.2, so this is pixel (31, 15), the last one
    // inside.
    EXPECT_TRUE(patch.IsWater({13.8f, 0, 21.8f}, 0.3f));
    EXPECT_FALSE(patch.IsWater({14, 0, 20}, 0.3f)) << "px = width lies outside";
    EXPECT_FALSE(patch.IsWater({10, 0, 22}, 0.3f)) << "py = height lies outside";
}

TEST(LiquidMask, TheWindowFollowsThePlatformsRowOrder) {
    struct Case {
        bool invertedY;
        float y;
    };
    // The row order is shared by all patches, so it is saved here and put back at the end. The
    // checks in the loop are EXPECTs, which do not leave the test early and so cannot skip the
    // restore.
    const std::optional<bool> before = LiquidPatch::invertedY();
    for (const Case c : {Case{true, 16}, Case{false, 32}}) {
        MaskScene s;
        // Has to be set before the patch's first frame, when the window is worked out.
        LiquidPatch::invertedY() = c.invertedY;
        auto& patch =
            s.Patch<WaterPatch>(Filled(64, 64, kDry), {0, 0, 0}, {4, 4}, {0.25f, 0.25f}, {0.5f, 0.25f});
        s.world.StepFrame();
        // The window is 0.25 * 64 = 16 rows high and starts 16 rows from one edge. Counted from
        // the other edge it starts at 64 - 16 - 16 = 32. The x side is 16 in both orders.
        EXPECT_EQ(patch.maskBounds().y, c.y) << c.invertedY;
        EXPECT_EQ(patch.maskBounds().x, 16);
        EXPECT_EQ(patch.cachedTexture()->width(), 32);
        EXPECT_EQ(patch.cachedTexture()->height(), 16);
    }
    LiquidPatch::invertedY() = before;
}

TEST(LiquidMask, AWindowPastTheMasksEdgeCopiesOnlyWhatIsOnTheMask) {
    MaskScene s;
    // Half of this window hangs off the mask's right edge.
    auto& patch = s.Patch<WaterPatch>(Filled(16, 16, kDeepWater), {0, 0, 0}, {2, 2}, {0.5f, 0}, {1, 1});
    s.world.StepFrame();
    EXPECT_TRUE(patch.IsWater({-0.5f, 0, 0}, 0.3f));
    EXPECT_FALSE(patch.IsWater({0.5f, 0, 0}, 0.3f)) << "off the mask is dry";
    // The copied rectangle has to be cut to the mask beforehand; asking for pixels beyond it would
    // leave this message in the log.
    EXPECT_FALSE(s.world.log().Contains("outside the source")) << s.world.log().Dump();
}

// One pixel of each colour, asked by every kind: what each test says about it.
TEST(LiquidPatchKinds, EachKindAnswersOnlyForItsOwnLiquidsColours) {
    struct Case {
        std::string name;
        Color32 colour;
        std::string water, ink, lava, combo;
    };
    // Turns a colour share into a channel byte, rounded: 0.25 becomes 64 and 0.4 becomes 102.
    const auto byte = [](float f) { return static_cast<uint8_t>(std::lround(f * 255)); };
    // The rows sit close to the borders between kinds. At the same blue of 0.4, red 0.25 makes ice
    // and red 0.17 leaves water. A blue of only 3 is enough to stop green from being ink, while
    // red over green is lava and ink at once.
    const Case cases[] = {
        {"deep water", kDeepWater, "W", "", "", "W"},
        {"shallow water, b 0.25 r 0.1", {byte(0.1f), 0, byte(0.25f), 255}, "", "", "", ""},
        {"ice, b 0.4 r 0.25", {byte(0.25f), 0, byte(0.4f), 255}, "I", "", "", "I"},
        {"water, b 0.4 r 0.17", {byte(0.17f), 0, byte(0.4f), 255}, "W", "", "", "W"},
        {"ink", kInk, "", "K", "", "K"},
        {"green with a little blue", {0, byte(0.9f), 3, 255}, "", "", "", ""},
        {"lava", kLava, "", "", "L", "L"},
        {"lava over ink", {byte(0.8f), byte(0.9f), 0, 255}, "", "K", "L", "KL"},
        {"dry", kDry, "", "", "", ""},
    };
    for (const auto& c : cases) {
        MaskScene s;
        const Vector3 at{0, 0, 0};
        auto& water = s.Patch<WaterPatch>(Filled(1, 1, c.colour), at, {1, 1});
        auto& ink = s.Patch<InkPatch>(Filled(1, 1, c.colour), at, {1, 1});
        auto& lava = s.Patch<LavaPatch>(Filled(1, 1, c.colour), at, {1, 1});
        auto& combo = s.Patch<ComboPatch>(Filled(1, 1, c.colour), at, {1, 1});
        s.world.StepFrame();
        // On a single pixel one unit wide this gives -0.3 + 0.5 = 0.2, which rounds to pixel 0.
        // The same distance on the positive side would give 0.8, round to 1 and lie outside.
        const Vector3 p{-0.3f, 0, -0.3f};
        EXPECT_EQ(Kinds(water, p), c.water) << c.name;
        EXPECT_EQ(Kinds(ink, p), c.ink) << c.name;
        EXPECT_EQ(Kinds(lava, p), c.lava) << c.name;
        EXPECT_EQ(Kinds(combo, p), c.combo) << c.name;
        EXPECT_EQ(water.type, LiquidType::Water);
        EXPECT_EQ(ink.type, LiquidType::Ink);
        EXPECT_EQ(lava.type, LiquidType::Lava);
        EXPECT_EQ(combo.type, LiquidType::Combined);
    }
    // Shallow water counts as water at a lower tolerance, yet never pushes anything.
    MaskScene s;
    auto& shallow = s.Patch<WaterPatch>(Filled(8, 8, {byte(0.1f), 0, byte(0.25f), 255}), {0, 0, 0}, {8, 8});
    s.world.StepFrame();
    Vector3 pushed;
    // The stored blue is 64 / 255, about 0.25: above a tolerance of 0.2 but below the 0.3 used
    // elsewhere. The push has its own idea of deep enough and ignores the tolerance asked for
    // here.
    EXPECT_TRUE(shallow.IsWater({0, 0, 0}, 0.2f));
    EXPECT_FALSE(shallow.CollidePosition({0, 0, 0}, 2, pushed));
    EXPECT_EQ(pushed, Vector3(0, 0, 0));
}

TEST(LiquidPatchKinds, WaterPushesAFigureBackToTheShoreAndItPlansAround) {
    MaskScene s;
    s.Paint("Pond", {0, -8}, {8, 8}, kDeepWater);  // the half of greater x is a pond
    auto& pond = s.Patch<WaterPatch>();
    // The centre is on dry ground at -0.2, but the radius of 1 reaches 0.8 into the pond, so the
    // push has to come from the pixels around the figure.
    FigureProbe& figure = s.Figure({-0.2f, 0, 0});  // walking in at the shore
    s.Settle();

    EXPECT_TRUE(pond.CheckCollision(figure));
    EXPECT_LT(figure.transform().position().x, -0.2f) << "pushed back onto dry ground";
    EXPECT_FLOAT_EQ(figure.transform().position().y, 0);
    EXPECT_EQ(figure.hitWater, 1);

    // Its reach ends at x = -4, well short of the pond, so neither its position nor its count may
    // change.
    FigureProbe& dry = s.Figure({-5, 0, 0});
    EXPECT_FALSE(pond.CheckCollision(dry));
    EXPECT_EQ(dry.transform().position(), Vector3(-5, 0, 0));
    EXPECT_EQ(dry.hitWater, 0);

    // A creature is pushed by the half-width of its collider and told so.
    CreatureProbe& creature = s.Creature({-0.4f, 0, 2}, 1);
    EXPECT_TRUE(pond.CheckCollision(creature));
    EXPECT_LT(creature.transform().position().x, -0.4f);
    EXPECT_EQ(creature.water, 1);
}

TEST(LiquidPatchKinds, APositionOnADeepWaterPixelsOwnPointIsNotMovedByItButCountsAsPushed) {
    MaskScene s;
    auto& pond = s.Patch<WaterPatch>(Filled(16, 16, kDeepWater), {0, 0, 0}, {4, 4});
    s.world.StepFrame();
    // With 4 pixels a unit, pixel (8, 8) is exactly the middle of the patch.
    const Vector3 onPixel = pond.PixelPointToWorldPoint({8, 8});
    Vector3 pushed;
    // A radius below the step samples only the pixel under the position.
    EXPECT_TRUE(pond.CollidePosition(onPixel, 0.1f, pushed));
    EXPECT_EQ(pushed, onPixel);
    // The direction away from a pixel at zero distance has no length, and normalising it by
    // division would give NaN. The position must come back unchanged, though the call still
    // reports a push.
    EXPECT_FALSE(std::isnan(pushed.x) || std::isnan(pushed.z));
    // With a larger radius the neighbours move it as usual.
    const Vector3 beside = onPixel + Vector3(0.05f, 0, 0);
    // Slightly off the pixel's point, the distances are no longer zero and there is a direction to
    // push in.
    EXPECT_TRUE(pond.CollidePosition(beside, 0.5f, pushed));
    EXPECT_NE(pushed, beside);
}

TEST(LiquidPatchKinds, InkSlowsAndHurtsTheFigureUnlessItStandsHighAboveIt) {
    MaskScene s;
    s.Paint("Ink", {-8, -8}, {8, 4}, kInk);
    auto& ink = s.Patch<InkPatch>();
    auto& combo = s.Patch<ComboPatch>();
    FigureProbe& figure = s.Figure({1, 0, 1});
    s.Settle();

    EXPECT_TRUE(ink.CheckCollision(figure));
    EXPECT_TRUE(figure.inInk);
    // An ASSERT, because the next line reads the first element.
    ASSERT_EQ(figure.hurts.size(), 1u);
    EXPECT_EQ(figure.hurts[0], std::make_pair(0.5f, DamageSource::Ink));

    // Six above the ink: the ink patch leaves it be, the combined patch does not.
    FigureProbe& high = s.Figure({1, 6, 1});
    EXPECT_FALSE(ink.CheckCollision(high));
    EXPECT_TRUE(high.hurts.empty());
    EXPECT_TRUE(combo.CheckCollision(high));
    EXPECT_EQ(high.hurts.size(), 1u);

    // Walking out of the ink takes the figure out of it.
    figure.transform().SetPosition({1, 0, 6});
    EXPECT_FALSE(ink.CheckCollision(figure));
    EXPECT_FALSE(figure.inInk);

    // Stands on the very spot where the living figure was hurt, so being dead is the only
    // difference.
    FigureProbe& dead = s.Figure({1, 0, 1});
    dead.isDead = true;
    EXPECT_FALSE(ink.CheckCollision(dead));
    EXPECT_TRUE(dead.hurts.empty());

    CreatureProbe& creature = s.Creature({0, 0, 0}, 1);
    EXPECT_TRUE(ink.CheckCollision(creature));
    EXPECT_EQ(creature.ink, 1);
}

TEST(LiquidPatchKinds, LavaHurtsAndOnTheCombinedPatchLavaWinsOverInkAndInkOverWater) {
    // Lava fills the quarter with x below 0 and z above 0, ink the quarter beside it, and water
    // the half with z below 0, so one patch holds all three.
    MaskScene s;
    s.Paint("Lava", {-8, 0}, {0, 8}, kLava);
    s.Paint("Ink", {0, 0}, {8, 8}, kInk);
    s.Paint("Pond", {-8, -8}, {8, 0}, kDeepWater);
    auto& lava = s.Patch<LavaPatch>();
    auto& combo = s.Patch<ComboPatch>();
    s.Settle();

    FigureProbe& onLava = s.Figure({-4, 0, 4});
    EXPECT_TRUE(lava.CheckCollision(onLava));
    EXPECT_TRUE(combo.CheckCollision(onLava));
    // One hurt from each patch, in the order they were asked; the second is the combined patch's.
    ASSERT_EQ(onLava.hurts.size(), 2u);
    EXPECT_EQ(onLava.hurts[1], std::make_pair(1.0f, DamageSource::Generic));
    EXPECT_FALSE(onLava.inInk);

    FigureProbe& onInk = s.Figure({4, 0, 4});
    EXPECT_FALSE(lava.CheckCollision(onInk));
    EXPECT_TRUE(combo.CheckCollision(onInk));
    EXPECT_TRUE(onInk.inInk);
    EXPECT_EQ(onInk.hurts, (std::vector<std::pair<float, DamageSource>>{{0.5f, DamageSource::Ink}}));

    // A dead figure on ink falls through to the water push.
    FigureProbe& deadOnInkAtShore = s.Figure({4, 0, 0.1f});
    deadOnInkAtShore.isDead = true;
    EXPECT_TRUE(combo.CheckCollision(deadOnInkAtShore));
    EXPECT_TRUE(deadOnInkAtShore.hurts.empty());
    EXPECT_EQ(deadOnInkAtShore.hitWater, 1);

    struct Case {
        Vector3 at;
        int lava, ink, water;
    };
    // One creature in the middle of each area: exactly one hook may be called, so the combined
    // patch stops at the first kind that matches.
    for (const Case c : {Case{{-4, 0, 4}, 1, 0, 0}, Case{{4, 0, 4}, 0, 1, 0}, Case{{4, 0, -4}, 0, 0, 1}}) {
        CreatureProbe& creature = s.Creature(c.at, 1);
        EXPECT_TRUE(combo.CheckCollision(creature));
        EXPECT_EQ(creature.lava, c.lava);
        EXPECT_EQ(creature.ink, c.ink);
        EXPECT_EQ(creature.water, c.water);
    }
}

TEST(LiquidPatchKinds, InkWithinARadiusLooksAtThePixelsAroundThePoint) {
    MaskScene s;
    s.Paint("Ink", {2, -1}, {4, 1}, kInk);
    auto& ink = s.Patch<InkPatch>();
    s.Settle();
    // The ink begins 2 units from the point: a radius of 2.5 reaches it and one of 1 does not.
    EXPECT_TRUE(ink.IsInkRadius({0, 0, 0}, 2.5f, 0.5f));
    EXPECT_FALSE(ink.IsInkRadius({0, 0, 0}, 1.0f, 0.5f));
    // The ink's green is 230 / 255, about 0.90, below the 0.95 asked for.
    EXPECT_FALSE(ink.IsInkRadius({0, 0, 0}, 2.5f, 0.95f)) << "not green enough";
    // The scanned range has to be cut to the copy before it becomes pixel indices; otherwise this
    // radius would overflow them.
    EXPECT_TRUE(ink.IsInkRadius({0, 0, 0}, 1e30f, 0.5f)) << "a huge radius stays in the copy";
    EXPECT_TRUE(ink.IsInkRadius({-30, 0, 0}, 40, 0.5f)) << "a point outside reaches in";
}

TEST(LiquidPatchKinds, TheCombinedPatchSendsAFigureToTheNearestDryPixel) {
    {
        MaskScene s;
        s.Paint("Pond", {-8, -8}, {8, 2}, kDeepWater);
        s.Paint("Pond Side", {-8, 2}, {2, 8}, kDeepWater);  // dry beyond x 2 and z 2
        auto& pond = s.Patch<ComboPatch>();
        FigureProbe& figure = s.Figure({1.5f, 0, 1.5f});
        s.Settle();
        // At 3 pixels a unit, pixel 30 lies at 30 / 3 - 8 = 2 on both axes, the first dry one past
        // the ponds. The target is a ground point, holding world x and z.
        pond.MoveStickmanOutOfWater(figure, 30, 30);
        EXPECT_EQ(figure.target(), Vector2(2, 2));
    }
    MaskScene s;
    auto& pond = s.Patch<ComboPatch>(Filled(8, 8, kDeepWater), {0, 0, 0}, {8, 8});
    FigureProbe& figure = s.Figure({0, 0, 0});
    // Far off the patch, so this target cannot have come from a pixel of it.
    figure.lastPosition = {-20, 0, 3};
    s.world.StepFrame();
    pond.MoveStickmanOutOfWater(figure, 4, 4);
    EXPECT_EQ(figure.target(), Vector2(-20, 3)) << "no dry pixel near: back to the last dry place";
}

TEST(LiquidPatch, OffScreenItsRendererAndChildrenGoOffAndOnlyForcedRereadsRun) {
    MaskScene s;
    auto& main = s.world.CreateObject("Main Camera");
    // Being on screen is judged by this camera. The mask camera goes on facing the patch from
    // above, yet the patch goes off when this one turns away.
    main.tag = "MainCamera";
    main.transform().SetPosition({0, 5, -20});
    main.AddWith<engine::Camera>([](engine::Camera& c) { c.farClipPlane = 100; });
    auto& pond = s.Patch<WaterPatch>(Filled(8, 8, kDry), {0, 0, 0}, {8, 8});
    auto& ripple = s.world.CreateObject("Ripple");
    ripple.transform().SetParent(&pond.transform());
    // Lets the automatic first re-read finish, so later changes of needCacheUpdate come from the
    // requests made below.
    s.Settle();
    EXPECT_TRUE(pond.enabledOnScreen());
    EXPECT_TRUE(ripple.activeSelf());
    EXPECT_FALSE(pond.needCacheUpdate()) << "the first re-read ran";

    main.transform().SetRotation(engine::Quat::Euler({0, 180, 0}));  // looks away
    s.world.StepFrame();
    EXPECT_FALSE(pond.enabledOnScreen());
    EXPECT_FALSE(ripple.activeSelf());

    pond.RequestCacheUpdate(0.1f, false);
    s.world.StepSeconds(0.5f);
    EXPECT_TRUE(pond.needCacheUpdate()) << "an unforced countdown stands still off screen";
    EXPECT_FLOAT_EQ(pond.cacheUpdateCounter(), 0.1f);
    // The forced request replaces the one standing still and counts down off screen as well.
    pond.RequestCacheUpdate(0.1f, true);
    s.world.StepSeconds(0.5f);
    EXPECT_FALSE(pond.needCacheUpdate());

    main.transform().SetRotation(engine::Quat::Euler({0, 0, 0}));
    s.world.StepFrame();
    EXPECT_TRUE(pond.enabledOnScreen());
    EXPECT_TRUE(ripple.activeSelf());
}

TEST(LiquidPatch, AReadAfterTheMaskChangesWaitsForTheRequest) {
    MaskScene s;
    auto& pond = s.Patch<WaterPatch>();
    s.Settle();
    // This first answer shows that the copy was taken while the ground was still dry.
    EXPECT_FALSE(pond.IsWater({3, 0, 3}, 0.3f));
    s.Paint("New Pond", {2, 2}, {4, 4}, kDeepWater);
    s.world.StepFrames(3);
    EXPECT_FALSE(pond.IsWater({3, 0, 3}, 0.3f)) << "answers from its copy";
    pond.RequestCacheUpdate(0.2f, false);
    s.world.StepSeconds(0.3f);
    EXPECT_TRUE(pond.IsWater({3, 0, 3}, 0.3f));
}

TEST(Liquids, AskEveryKindThroughTheSceneObjectOnceReady) {
    MaskScene s;
    s.Paint("Pond", {-8, -8}, {0, 8}, kDeepWater);
    s.Paint("Ink", {0, -8}, {8, 8}, kInk);
    auto& root = s.world.CreateObject("Liquids");
    auto& pond = s.Patch<WaterPatch>();
    pond.transform().SetParent(&root.transform());
    auto& ink = s.Patch<InkPatch>();
    ink.transform().SetParent(&root.transform());
    // Added once both patches hang under the root, so that it finds them.
    auto& liquids = root.Add<Liquids>();
    CreatureProbe& creature = s.Creature({4, 0, 0}, 1);

    // Liquids answers no to everything until its first second is over. The creature stands on ink,
    // so its zero count shows that collisions wait as well.
    s.world.StepSeconds(0.9f);
    EXPECT_FALSE(liquids.IsInk({4, 0, 0}, 0.5f));
    EXPECT_FALSE(liquids.IsInkRadius({4, 0, 0}, 1, 0.5f, false));
    liquids.CheckCollision(creature);
    EXPECT_EQ(creature.ink, 0);

    // This makes 1.1 s in all, just past the wait.
    s.world.StepSeconds(0.2f);
    EXPECT_TRUE(liquids.IsWater({-4, 0, 0}, 0.3f));
    EXPECT_TRUE(liquids.IsInk({4, 0, 0}, 0.5f));
    EXPECT_FALSE(liquids.IsLava({4, 0, 0}));
    EXPECT_FALSE(liquids.IsIce({-4, 0, 0}, 0.3f));
    liquids.CheckCollision(creature);
    EXPECT_EQ(creature.ink, 1);

    // Off screen: only the ink radius that ignores the on-screen flag still sees it.
    ink.renderer->SetEnabled(false);
    EXPECT_FALSE(liquids.IsInk({4, 0, 0}, 0.5f));
    EXPECT_FALSE(liquids.IsInkRadius({4, 0, 0}, 1, 0.5f, true));
    EXPECT_TRUE(liquids.IsInkRadius({4, 0, 0}, 1, 0.5f, false));
}

}  // namespace
}  // namespace game
