/*
 * Builds a demo scene wholly in code: textures come from per-pixel functions, meshes from point
 * lists, and the pond's mask from a small software draw. BuildLevelLookDemo drives everything,
 * going from the camera and paper backdrop to the ground, props, block, pond, lamp and figure.
 * Outlines start as point lists, which Stroke turns into ink bands and Fill into flat shapes.
 * Ground and the ink line along its edge both take their front from GroundEdge, so the two must
 * keep using the same function and the same left and right ends. Random seeds and wobble phases
 * are constants, so nothing in the layout depends on the time or the run.
 */
#include "content/scenes/level_look_demo.hpp"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/raster_target.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"

namespace content {

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

const Color kPaper{0.96f, 0.94f, 0.88f, 1.0f};
const Color kInk{0.16f, 0.15f, 0.2f, 1.0f};
constexpr float kTau = 6.2831853f;

// A small texture made in code, repeated across whatever shows it.
std::shared_ptr<engine::Texture2D> Pattern(int size, uint32_t seed, const Color& base,
                                           Color (*mark)(int x, int y, const Color& base,
                                                         engine::Random& r)) {
    auto tex = std::make_shared<engine::Texture2D>(size, size);
    // One generator serves the whole texture, row by row. A mark that draws no random number for a
    // pixel, such as a ruled line, shifts the grain of all pixels after it.
    engine::Random random(seed);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) tex->SetPixel(x, y, mark(x, y, base, random));
    }
    // Callers ask for several repeats across a surface, and the ground's coordinates run below 0
    // and above 1, so the texture has to wrap instead of stopping at its edge.
    tex->wrapMode = engine::TextureWrapMode::Repeat;
    tex->Apply();
    return tex;
}

Color Grain(const Color& base, engine::Random& r, float amount) {
    // One draw shifts all three channels alike, so the grain changes the lightness and hardly the
    // hue.
    const float g = r.Range(-amount, amount);
    return {base.r + g, base.g + g, base.b + g, 1.0f};
}

// Ruled paper: grain, and a faint blue line along the bottom row.
Color RuledPaper(int, int y, const Color& base, engine::Random& r) {
    // Only one row in the texture is blue, so the texture's height sets the line spacing: repeated
    // 20 times over a sheet 55 units high, the lines fall 2.75 units apart.
    return y == 0 ? Color(0.78f, 0.84f, 0.93f, 1.0f) : Grain(base, r, 0.015f);
}
// Watercolour: grain only.
Color Wash(int, int, const Color& base, engine::Random& r) { return Grain(base, r, 0.03f); }
// Pencil hatching: diagonal ink lines on cream.
Color Hatching(int x, int y, const Color& base, engine::Random& r) {
    // Two of every eight diagonals are ink, lightened 35% toward the base. The texture size should
    // stay a multiple of 8, as 16 is here, or the diagonals break where the tiles meet.
    return (x + y) % 8 < 2 ? Lerp(kInk, base, 0.35f) : Grain(base, r, 0.02f);
}
// Ripples: lighter lines across the water.
Color Ripples(int, int y, const Color&, engine::Random& r) {
    // In a 16-pixel tile rows 0 and 8 are white, which keeps the spacing even across repeats. The
    // base colour is ignored, so the water's tint has to come from its material.
    return y % 8 == 0 ? Color(1, 1, 1, 1) : Grain(Color(0.8f, 0.88f, 1.0f, 1.0f), r, 0.02f);
}

std::shared_ptr<engine::Material> Textured(const char* shader, std::shared_ptr<engine::Texture2D> texture,
                                           Vector2 repeat, const Color& color = Color::white()) {
    auto m = engine::Material::Create(shader, color);
    m->SetMainTexture(std::move(texture));
    m->SetMainTextureScale(repeat);
    return m;
}

engine::SceneObject& MeshObject(engine::Scene& scene, const char* name, std::shared_ptr<engine::Mesh> mesh,
                                std::shared_ptr<engine::Material> material) {
    // The object is returned for the caller to place. Meshes from Ground, Stroke and Fill already
    // hold scene coordinates in their vertices, so their objects are left where they are created.
    auto& o = scene.Create(name);
    o.Add<engine::MeshFilter>().SetMesh(std::move(mesh));
    o.Add<engine::MeshRenderer>().SetSharedMaterial(std::move(material));
    return o;
}

// A band of `width` along `points` (open, or closed when `closed`), the shape of an ink stroke.
std::shared_ptr<engine::Mesh> Stroke(const std::vector<Vector3>& points, float width, bool closed) {
    auto m = std::make_shared<engine::Mesh>("Stroke");
    std::vector<Vector3> v;
    std::vector<uint32_t> t;
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        // The direction at a point runs from its previous to its next neighbour, which smooths the
        // corners. An open line uses the end point itself in place of the neighbour it lacks; a
        // closed one wraps round. An open line needs at least two points and a closed one three,
        // with the two neighbours apart, or there is no direction to normalise.
        const Vector3 prev = points[i == 0 ? (closed ? n - 1 : 0) : i - 1];
        const Vector3 next = points[i + 1 == n ? (closed ? 0 : n - 1) : i + 1];
        const Vector3 d = glm::normalize(next - prev);
        // The band is widened in the x-y plane, so it stands upright facing the camera. Along +x
        // with width 0.08 the two edges lie 0.04 above and below the line. A part running in depth
        // gets narrower, and one running along z alone would have no width.
        const Vector3 side = Vector3(-d.y, d.x, 0.0f) * (width * 0.5f);
        v.push_back(points[i] + side);
        v.push_back(points[i] - side);
    }
    const size_t segments = closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        // Each point owns two vertices, 2i and 2i + 1. The modulo matters for closed strokes: with
        // 20 points the last segment joins pair 38, 39 back to pair 0, 1.
        const auto a = static_cast<uint32_t>(2 * i), b = static_cast<uint32_t>(2 * ((i + 1) % n));
        t.insert(t.end(), {a, a + 1, b, b, a + 1, b + 1});
    }
    m->SetVertices(std::move(v));
    m->SetTriangles(std::move(t));
    m->RecalculateBounds();
    return m;
}

// A closed wobbly outline around `centre` in its own upright plane, clockwise as the camera sees it.
std::vector<Vector3> Blob(Vector3 centre, Vector2 radius, float wobble, int count, float phase) {
    std::vector<Vector3> points;
    for (int i = 0; i < count; ++i) {
        // The negative angle makes the outline run clockwise, an order that Fill passes on to its
        // triangles. The first point is not repeated at the end, since Stroke and Fill close the
        // loop themselves.
        const float a = -kTau * static_cast<float>(i) / static_cast<float>(count);
        // Whole multiples of the angle make the wobble meet itself after a full turn. The radius
        // stays within 1.5 times the wobble: 0.08 gives factors between 0.88 and 1.12.
        const float w = 1.0f + wobble * std::sin(3.0f * a + phase) + 0.5f * wobble * std::sin(7.0f * a);
        points.push_back(centre + Vector3(std::cos(a) * radius.x * w, std::sin(a) * radius.y * w, 0.0f));
    }
    return points;
}

// A flat watercolour fill inside `outline` (a fan from its centre).
std::shared_ptr<engine::Mesh> Fill(const std::vector<Vector3>& outline) {
    auto m = std::make_shared<engine::Mesh>("Fill");
    Vector3 centre(0.0f);
    for (const Vector3& p : outline) centre += p;
    // The centre is the average of the points, so the outline must not be empty. Every edge must
    // also be visible from that centre, or the fan would spill outside the outline.
    centre /= static_cast<float>(outline.size());
    std::vector<Vector3> v{centre};
    v.insert(v.end(), outline.begin(), outline.end());
    std::vector<uint32_t> t;
    const auto n = static_cast<uint32_t>(outline.size());
    // Vertex 0 is the centre and the outline starts at 1. With 36 points the last triangle is 0,
    // 36, 1, which closes the fan.
    for (uint32_t i = 0; i < n; ++i) t.insert(t.end(), {0, 1 + i, 1 + (i + 1) % n});
    m->SetVertices(std::move(v));
    m->SetTriangles(std::move(t));
    m->RecalculateBounds();
    return m;
}

// A prop of ink and wash from a point list: the fill, and its outline just in front. Both are solid,
// so what stands in front of the prop hides it whole.
void Prop(engine::Scene& scene, const char* name, const std::vector<Vector3>& outline, const Color& wash) {
    MeshObject(scene, name, Fill(outline), engine::Material::Create("Engine/Textured", wash));
    std::vector<Vector3> line = outline;
    // The camera looks toward +z, so a smaller z is nearer to it. The inner half of the ink band
    // overlaps the fill, and in the same plane the two would compete for the same depth.
    for (Vector3& p : line) p.z -= 0.03f;
    MeshObject(scene, "Outline", Stroke(line, 0.09f, true),
               engine::Material::Create("Engine/UnlitColor", kInk));
}

// Stays between -2.5 and -1.5, since the two waves add at most 0.35 and 0.15 to either side of -2.
float GroundEdge(float x) { return -2.0f + 0.35f * std::sin(x * 0.7f) + 0.15f * std::sin(x * 2.3f); }

// The ground: a top running back from a wobbly front edge, and its face below that edge, in cells
// small enough that a window, which draws triangles far to near without depths, still shows what
// stands on it in front of the ground behind it.
std::shared_ptr<engine::Mesh> Ground(float left, float right, float back, int columns, int rows) {
    auto m = std::make_shared<engine::Mesh>("Ground");
    std::vector<Vector3> v;
    std::vector<Vector2> uv;
    std::vector<uint32_t> t;
    const auto across = static_cast<uint32_t>(columns + 1);
    for (int j = 0; j <= rows; ++j) {
        for (int i = 0; i <= columns; ++i) {
            const float x = left + (right - left) * static_cast<float>(i) / static_cast<float>(columns);
            const float front = GroundEdge(x);
            // Row 0 follows the wobbly edge and the last row is straight at the back, with the
            // wobble fading evenly in between. Both columns and rows must be above zero because
            // they divide here.
            const float z = front + (back - front) * static_cast<float>(j) / static_cast<float>(rows);
            v.push_back({x, 0, z});
            // Texture coordinates come from the position, one repeat per 4 units, so the pattern
            // does not stretch where the rows bunch up or spread.
            uv.push_back({x / 4.0f, z / 4.0f});
        }
    }
    for (uint32_t j = 0; j < static_cast<uint32_t>(rows); ++j) {
        for (uint32_t i = 0; i < static_cast<uint32_t>(columns); ++i) {
            const uint32_t a = j * across + i, b = a + 1, c = a + across, d = c + 1;
            t.insert(t.end(), {a, c, b, b, c, d});  // seen from above
        }
    }
    // The face gets its own vertices along the edge instead of sharing row 0. Shared ones would
    // carry a single colour, and the shade would bleed into the first row of the top.
    const auto face = static_cast<uint32_t>(v.size());
    for (int i = 0; i <= columns; ++i) {
        const float x = left + (right - left) * static_cast<float>(i) / static_cast<float>(columns);
        v.push_back({x, 0, GroundEdge(x)});
        v.push_back({x, -2.5f, GroundEdge(x)});
        uv.push_back({x / 4.0f, 0});
        uv.push_back({x / 4.0f, -0.6f});
    }
    // The face in the shade, a darker wash than the top.
    std::vector<Color> colors(v.size(), Color::white());
    // The colours are sized from the vertex list, so this has to come before the list is moved
    // into the mesh.
    for (size_t i = face; i < colors.size(); ++i) colors[i] = Color(0.8f, 0.82f, 0.78f, 1);
    m->SetColors(std::move(colors));
    for (uint32_t i = 0; i < static_cast<uint32_t>(columns); ++i) {
        const uint32_t a = face + 2 * i, b = a + 2;
        t.insert(t.end(), {a, b, a + 1, a + 1, b, b + 1});  // seen from the front
    }
    m->SetVertices(std::move(v));
    m->SetUV(std::move(uv));
    m->SetTriangles(std::move(t));
    m->RecalculateBounds();
    return m;
}

// The mask a mask camera would paint: the pond's wobbly shape in blue on black.
std::shared_ptr<engine::RenderTexture> PondMask() {
    auto mask = std::make_shared<engine::RenderTexture>(64, 64);
    engine::RasterTarget& target = mask->target();
    target.Clear({0, 0, 0, 255});
    std::vector<engine::ScreenVertex> v{{{32, 32}, {0, 0, 255, 255}, {0, 0}}};
    std::vector<int> idx;
    for (int i = 0; i < 40; ++i) {
        const float a = kTau * static_cast<float>(i) / 40.0f;
        // The radius reaches at most 31, so the shape stays inside the 64 by 64 target around its
        // centre at 32.
        const float r = 26.0f + 3.0f * std::sin(3.0f * a) + 2.0f * std::sin(5.0f * a + 1.0f);
        v.push_back({{32 + r * std::cos(a), 32 + r * 0.8f * std::sin(a)}, {0, 0, 255, 255}, {0, 0}});
        idx.insert(idx.end(), {0, 1 + i, 1 + (i + 1) % 40});
    }
    target.Draw(v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()), nullptr,
                engine::BlendMode::Opaque, nullptr);
    return mask;
}

void BuildLevelLookDemo(engine::Scene& scene) {
    auto& cam = scene.Create("Main Camera");
    cam.tag = "MainCamera";
    // From 4.6 units up and tilted 18 degrees down, the middle of the view meets the ground about
    // 14.2 units ahead, near z = 2.2, between the block and the pond's centre.
    cam.transform().SetPosition({0, 4.6f, -12});
    cam.transform().SetEulerAngles({18, 0, 0});
    cam.AddWith<engine::Camera>([](engine::Camera& c) { c.backgroundColor = kPaper; });

    auto& paper = MeshObject(scene, "Paper", engine::Mesh::Primitive(engine::PrimitiveType::Quad),
                             Textured("Engine/Textured", Pattern(32, 3, kPaper, RuledPaper), {40, 20}));
    // Just beyond the ground's back edge at z = 24, so the sheet stays behind everything else.
    paper.transform().SetPosition({0, 6, 26});
    paper.transform().SetLocalScale({110, 55, 1});

    MeshObject(scene, "Ground", Ground(-26, 26, 24, 52, 26),
               Textured("Engine/Textured", Pattern(32, 5, Color(0.7f, 0.8f, 0.6f, 1), Wash), {1, 1}));
    std::vector<Vector3> edge;
    for (int i = 0; i <= 104; ++i) {
        const float x = -26.0f + 0.5f * static_cast<float>(i);
        edge.push_back({x, 0, GroundEdge(x) - 0.02f});
    }
    MeshObject(scene, "Ground Line", Stroke(edge, 0.08f, false),
               engine::Material::Create("Engine/UnlitColor", kInk));

    // A rock sunk a little into the ground, behind the block.
    Prop(scene, "Rock", Blob({2.6f, 1.1f, 5}, {2.2f, 1.6f}, 0.08f, 36, 0.7f), Color(0.66f, 0.68f, 0.76f, 1));
    // With its centre at 0.9 and a radius of 1.3 the bush reaches about 0.4 below the ground,
    // which hides its lower edge.
    Prop(scene, "Bush", Blob({-6.5f, 0.9f, 9}, {2.6f, 1.3f}, 0.12f, 40, 2.0f), Color(0.55f, 0.72f, 0.5f, 1));

    auto& block = MeshObject(
        scene, "Block", engine::Mesh::Primitive(engine::PrimitiveType::Cube),
        Textured("Engine/Textured", Pattern(16, 7, Color(0.95f, 0.9f, 0.78f, 1), Hatching), {3, 2}));
    // At a height of 2 the cube's centre has to be at 1 to rest on the ground.
    block.transform().SetPosition({5.2f, 1.0f, 1.6f});
    block.transform().SetEulerAngles({0, -20, 0});
    block.transform().SetLocalScale({3, 2, 2});

    auto pond = Textured("Shaders/WaterShader", Pattern(16, 9, Color::white(), Ripples), {4, 3},
                         Color(0.45f, 0.65f, 0.95f, 0.85f));
    pond->SetTexture("_Mask", PondMask());
    auto& water = MeshObject(scene, "Pond", engine::Mesh::Primitive(engine::PrimitiveType::Quad), pond);
    // Lifted slightly because the quad is laid flat, and at height 0 it would share the ground's
    // plane. After the turn its y scale, 4.5, is its depth.
    water.transform().SetPosition({-3.5f, 0.02f, 2.5f});
    water.transform().SetEulerAngles({90, 0, 0});
    water.transform().SetLocalScale({7, 4.5f, 1});

    auto& lamp = scene.Create("Lamp");
    lamp.transform().SetPosition({5.0f, 2.6f, 0.2f});
    lamp.AddWith<engine::Light>([](engine::Light& l) {
        l.color = Color(1.0f, 0.88f, 0.68f, 1);
        l.intensity = 1.05f;
        l.range = 6.0f;
    });

    // A stick figure in front of it all, drawn in the strokes' own shader.
    auto strokes = engine::Material::Create("Shaders/BlackLine", kInk);
    // The ground's edge at this x is near z = -2.33, so feet at z = -1 still stand on the ground,
    // in front of the block and the pond.
    const float fx = -0.8f, fz = -1.0f;
    MeshObject(scene, "Figure Head", Stroke(Blob({fx, 2.35f, fz}, {0.32f, 0.32f}, 0.0f, 20, 0), 0.08f, true),
               strokes);
    const std::vector<std::vector<Vector3>> limbs = {
        {{fx, 2.02f, fz}, {fx + 0.05f, 1.0f, fz}},
        {{fx + 0.05f, 1.0f, fz}, {fx - 0.3f, 0.0f, fz}},
        {{fx + 0.05f, 1.0f, fz}, {fx + 0.4f, 0.0f, fz}},
        {{fx - 0.5f, 1.3f, fz}, {fx, 1.75f, fz}, {fx + 0.55f, 1.5f, fz}},
    };
    for (const auto& limb : limbs) MeshObject(scene, "Figure Stroke", Stroke(limb, 0.08f, false), strokes);
}

}  // namespace

void RegisterLevelLookDemo(engine::SceneManager& scenes) {
    scenes.Register(kLevelLookDemoScene, -1, BuildLevelLookDemo);
}

}  // namespace content
