#include <cmath>

#include "engine/object/scene_object.hpp"
#include "engine/render/graphics_impl.hpp"
#include "engine/render/light.hpp"

namespace engine {

// Projection and lighting: a draw's mesh turned into screen triangles, cut at the near plane.

namespace {

// True when a screen triangle (back-end coordinates, y down) is kept by `cull`; `mirrored` flips
// which side is the front, so a mirrored object keeps the same faces.
inline bool KeepFace(const Vector2& a, const Vector2& b, const Vector2& c, CullMode cull, bool mirrored) {
    if (cull == CullMode::Off) return true;
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    const bool front = mirrored ? area < 0 : area > 0;
    return cull == CullMode::Back ? front : !front && area != 0;
}

struct ClipVertex {
    Vector4 clip;
    Color32 color;
    Vector2 uv;
};

ClipVertex Mix(const ClipVertex& a, const ClipVertex& b, float t) {
    return {a.clip + (b.clip - a.clip) * t, Lerp(a.color, b.color, t), a.uv + (b.uv - a.uv) * t};
}

// The screen rectangle of a mesh's box under `mvp`, for batching past draws it does not overlap;
// false, with the whole screen, when the box reaches behind the near plane and must be clipped.
bool ScreenBox(const Bounds& lb, const Matrix4x4& mvp, float W, float H, Rect& rect) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    // Clip coordinates of the centre and of each half-extent axis; the corners are sums of them.
    auto col = [&](int c) { return Vector4(mvp[c][0], mvp[c][1], mvp[c][2], mvp[c][3]); };
    const Vector4 centre = col(0) * lb.center.x + col(1) * lb.center.y + col(2) * lb.center.z + col(3);
    const Vector4 ex = col(0) * lb.extents.x, ey = col(1) * lb.extents.y, ez = col(2) * lb.extents.z;
    for (int c = 0; c < 8; ++c) {
        const Vector4 clip = centre + ((c & 1) ? ex : -ex) + ((c & 2) ? ey : -ey) + ((c & 4) ? ez : -ez);
        if (clip.z < -clip.w || clip.w <= 1e-6f) {
            rect = Rect(-1e30f, -1e30f, 2e30f, 2e30f);
            return false;
        }
        const float inv = 1.0f / clip.w;
        const float sx = (clip.x * inv * 0.5f + 0.5f) * W, sy = (0.5f - clip.y * inv * 0.5f) * H;
        x0 = std::min(x0, sx);
        y0 = std::min(y0, sy);
        x1 = std::max(x1, sx);
        y1 = std::max(y1, sy);
    }
    rect = Rect(x0, y0, x1 - x0 + 1.0f, y1 - y0 + 1.0f);
    return true;
}

// Whether a draw's screen vertices take the mesh's own colours and texture coordinates.
bool UsesColors(const Shader& shader, const Mesh& mesh) {
    return shader.shading != ShadingMode::UnlitColor && mesh.colors().size() == mesh.vertices().size();
}
bool UsesUVs(const Shader& shader, const Texture* texture, const Mesh& mesh) {
    return shader.shading == ShadingMode::Textured && texture && mesh.uv().size() == mesh.vertices().size();
}

Color32 Tinted(Color32 c, const Vector3& t) {
    auto scale = [](uint8_t v, float f) {
        const float s = static_cast<float>(v) * f;
        return static_cast<uint8_t>(s >= 255.0f ? 255 : std::lround(s));
    };
    return {scale(c.r, t.x), scale(c.g, t.y), scale(c.b, t.z), c.a};
}

}  // namespace

const Graphics::Kept& Graphics::Projected(const Item& item, const Matrix4x4& vp, int width, int height,
                                          bool withDepths) {
    Kept& k = _preparing->draws[item.kept];
    const Shader& shader = *item.material->shader();
    Kept::Look look{};
    look.color = item.material->color();
    look.uvScale = item.baked ? Vector2(1.0f) : item.material->mainTextureScale();
    look.uvOffset = item.baked ? Vector2(0.0f) : item.material->mainTextureOffset();
    look.tint = shader.lit ? LightTint(item) : Vector3(1.0f);
    look.modes = static_cast<uint32_t>(shader.shading) | static_cast<uint32_t>(shader.cull) << 4 |
                 (item.baked ? 1u << 8 : 0u) | (withDepths ? 1u << 9 : 0u);
    look.texture = shader.shading == ShadingMode::Textured ? item.texture : nullptr;
    if (k.projected && k.look == look) {
        if (!k.grown || Extend(item, vp * item.matrix, width, height, k)) return k;
    }
    const Matrix4x4 mvp = vp * item.matrix;
    const Mesh& mesh = *item.mesh;
    k.onScreen = ScreenBox(mesh.bounds(), mvp, static_cast<float>(width), static_cast<float>(height), k.rect);
    k.vertices.clear();
    k.indices.clear();
    k.depths.clear();
    Project(item, mvp, width, height, look.tint, !k.onScreen, k.vertices, k.indices,
            withDepths ? &k.depths : nullptr);
    k.look = look;
    k.projected = true;
    k.grown = false;
    k.lineage = mesh.lineage();
    k.madeVertices = mesh.vertices().size();
    k.madeIndices = mesh.triangles().size();
    k.madeColors = UsesColors(shader, mesh);
    k.madeUVs = UsesUVs(shader, item.texture, mesh);
    return k;
}

bool Graphics::Extend(const Item& item, const Matrix4x4& mvp, int width, int height, Kept& k) {
    const Mesh& mesh = *item.mesh;
    const Shader& shader = *item.material->shader();
    // Cut at the near plane, the screen vertices no longer stand one for one with the mesh's.
    if (!k.onScreen || UsesColors(shader, mesh) != k.madeColors ||
        UsesUVs(shader, item.texture, mesh) != k.madeUVs) {
        return false;
    }
    Rect rect;
    if (!ScreenBox(mesh.bounds(), mvp, static_cast<float>(width), static_cast<float>(height), rect)) {
        return false;
    }
    Project(item, mvp, width, height, k.look.tint, false, k.vertices, k.indices,
            (k.look.modes & (1u << 9)) ? &k.depths : nullptr, k.madeVertices, k.madeIndices);
    k.rect = rect;
    k.grown = false;
    k.madeVertices = mesh.vertices().size();
    k.madeIndices = mesh.triangles().size();
    return true;
}

void Graphics::Project(const Item& item, const Matrix4x4& mvp, int width, int height, const Vector3& tint,
                       bool needsClip, FrameBuffer<ScreenVertex>& vertices, FrameBuffer<int>& indices,
                       FrameBuffer<float>* depths, size_t fromVertex, size_t fromIndex) {
    const Mesh& mesh = *item.mesh;
    const float W = static_cast<float>(width), H = static_cast<float>(height);

    const Shader& shader = *item.material->shader();
    const Texture* texture = shader.shading == ShadingMode::Textured ? item.texture : nullptr;
    const bool lit = tint != Vector3(1.0f);
    const Color base = item.material->color();
    const bool vertexColors = UsesColors(shader, mesh);
    const Color32 flat = lit ? Tinted(ToBytes(base), tint) : ToBytes(base);
    const bool uvs = UsesUVs(shader, texture, mesh);
    const Vector2 uvScale = item.baked ? Vector2(1.0f) : item.material->mainTextureScale();
    const Vector2 uvOffset = item.baked ? Vector2(0.0f) : item.material->mainTextureOffset();
    const CullMode cull = shader.cull;
    // A mirrored object winds its triangles the other way round.
    const bool mirrored = cull != CullMode::Off && glm::determinant(glm::mat3(item.matrix)) < 0;
    const auto& verts = mesh.vertices();
    const auto& tris = mesh.triangles();
    const auto& cols = mesh.colors();
    const auto& uv = mesh.uv();
    const size_t n = verts.size();

    auto colorOf = [&](size_t i) {
        if (!vertexColors) return flat;
        const Color& vc = cols[i];
        const Color32 c{ToByte(vc.r * base.r), ToByte(vc.g * base.g), ToByte(vc.b * base.b),
                        ToByte(vc.a * base.a)};
        return lit ? Tinted(c, tint) : c;
    };
    auto uvOf = [&](size_t i) {
        if (!uvs) return Vector2(0.0f);
        Vector2 t = uv[i] * uvScale + uvOffset;
        return Vector2(t.x, 1.0f - t.y);
    };

    if (!needsClip) {
        // Vertex i of the mesh is screen vertex base0 + i; the arrays hold those before `fromVertex`.
        const int base0 = static_cast<int>(vertices.size() - fromVertex);
        vertices.Grow(n - fromVertex);
        ScreenVertex* out = vertices.data() + base0;
        // Only x, y and w of clip space are needed here, with the viewport folded into the rows.
        const float hw = 0.5f * W, hh = 0.5f * H;
        const float ax = mvp[0][0] * hw + mvp[0][3] * hw, bx = mvp[1][0] * hw + mvp[1][3] * hw,
                    cx = mvp[2][0] * hw + mvp[2][3] * hw, dx = mvp[3][0] * hw + mvp[3][3] * hw;
        const float ay = -mvp[0][1] * hh + mvp[0][3] * hh, by = -mvp[1][1] * hh + mvp[1][3] * hh,
                    cy = -mvp[2][1] * hh + mvp[2][3] * hh, dy = -mvp[3][1] * hh + mvp[3][3] * hh;
        const float aw = mvp[0][3], bw = mvp[1][3], cw = mvp[2][3], dw = mvp[3][3];
        const Vector3* in = verts.data();
        // One pass per vertex; the colour and uv choices are made once per mesh, outside the loop.
        auto project = [&]<bool kColors, bool kUV>() {
            for (size_t i = fromVertex; i < n; ++i) {
                const float x = in[i].x, y = in[i].y, z = in[i].z;
                const float inv = 1.0f / (aw * x + bw * y + cw * z + dw);
                ScreenVertex& o = out[i];
                o.position = {(ax * x + bx * y + cx * z + dx) * inv, (ay * x + by * y + cy * z + dy) * inv};
                if constexpr (kColors) {
                    o.color = colorOf(i);
                } else {
                    o.color = flat;
                }
                if constexpr (kUV) {
                    o.uv = uvOf(i);
                } else {
                    o.uv = Vector2(0.0f);
                }
            }
        };
        if (vertexColors) {
            uvs ? project.template operator()<true, true>() : project.template operator()<true, false>();
        } else {
            uvs ? project.template operator()<false, true>() : project.template operator()<false, false>();
        }
        if (depths) {
            // Depth as clip z over w, which runs straight across the screen for either projection.
            const float az = mvp[0][2], bz = mvp[1][2], cz = mvp[2][2], dz = mvp[3][2];
            float* d = depths->Grow(n - fromVertex) - fromVertex;
            for (size_t i = fromVertex; i < n; ++i) {
                const float x = in[i].x, y = in[i].y, z = in[i].z;
                d[i] = (az * x + bz * y + cz * z + dz) / (aw * x + bw * y + cw * z + dw);
            }
        }
        if (cull == CullMode::Off) {
            int* idx = indices.Grow(tris.size() - fromIndex) - fromIndex;
            for (size_t i = fromIndex; i < tris.size(); ++i) idx[i] = base0 + static_cast<int>(tris[i]);
            return;
        }
        for (size_t t = fromIndex; t + 2 < tris.size(); t += 3) {
            const uint32_t a = tris[t], b = tris[t + 1], c = tris[t + 2];
            if (!KeepFace(out[a].position, out[b].position, out[c].position, cull, mirrored)) continue;
            int* idx = indices.Grow(3);
            idx[0] = base0 + static_cast<int>(a);
            idx[1] = base0 + static_cast<int>(b);
            idx[2] = base0 + static_cast<int>(c);
        }
        return;
    }

    // Triangles that cross the near plane are cut there; the parts behind the camera are dropped.
    std::vector<ClipVertex> cv(n);
    for (size_t i = 0; i < n; ++i) cv[i] = {mvp * Vector4(verts[i], 1.0f), colorOf(i), uvOf(i)};
    auto inside = [](const ClipVertex& v) { return v.clip.z + v.clip.w; };
    auto toScreen = [&](const ClipVertex& v) {
        const float inv = 1.0f / v.clip.w;
        return Vector2((v.clip.x * inv * 0.5f + 0.5f) * W, (0.5f - v.clip.y * inv * 0.5f) * H);
    };
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        const ClipVertex* in[3] = {&cv[tris[t]], &cv[tris[t + 1]], &cv[tris[t + 2]]};
        ClipVertex poly[4];
        int count = 0;
        for (int e = 0; e < 3; ++e) {
            const ClipVertex& a = *in[e];
            const ClipVertex& b = *in[(e + 1) % 3];
            float da = inside(a), db = inside(b);
            if (da >= 0) poly[count++] = a;
            if ((da >= 0) != (db >= 0)) poly[count++] = Mix(a, b, da / (da - db));
        }
        if (count < 3) continue;
        Vector2 screen[4];
        for (int k = 0; k < count; ++k) screen[k] = toScreen(poly[k]);
        if (!KeepFace(screen[0], screen[1], screen[2], cull, mirrored)) continue;
        const int first = static_cast<int>(vertices.size());
        for (int k = 0; k < count; ++k) {
            vertices.push_back({screen[k], poly[k].color, poly[k].uv});
            if (depths) depths->push_back(poly[k].clip.z / poly[k].clip.w);
        }
        for (int k = 1; k + 1 < count; ++k) {
            int* idx = indices.Grow(3);
            idx[0] = first;
            idx[1] = first + k;
            idx[2] = first + k + 1;
        }
    }
}

Vector3 Graphics::LightTint(const Item& item) const {
    // One tint per draw, from the point of its box nearest each light, so a light anywhere over a
    // large block is seen on it.
    Vector3 tint(1.0f);
    for (const Light* l : _lights) {
        if (l->type != LightType::Point) continue;
        const Vector3 gap = glm::max(
            glm::abs(l->transform().position() - item.bounds.center) - item.bounds.extents, Vector3(0.0f));
        tint += engine::LightTint(*l, glm::length(gap)) - 1.0f;
    }
    return glm::max(tint, Vector3(0.0f));
}

}  // namespace engine
