#include "engine/render/graphics.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mask_baker.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/text_rasterizer.hpp"
#include "engine/scene/world.hpp"

namespace engine {

struct Graphics::Item {
    const Mesh* mesh;
    Matrix4x4 matrix;
    Bounds bounds;  // in the world
    const Material* material;
    const Texture* texture;
    bool baked;  // `texture` is the material's masked bake, drawn with the mesh's own coordinates
    int queue;
    int sortingOrder;
    float depth;
    float depthExtent;  // half the depth its box spans
    int layer;
    uint32_t seq;
    Renderer* renderer;  // null for direct draws
    const char* source;
    uint32_t kept;  // its record in the camera's CameraKept
};

namespace {
// Bit for bit, as the records below are compared: a -0 is not taken for a 0, nor a NaN missed.
template <class T>
bool SameBits(const T& a, const T& b) {
    static_assert(sizeof(T) % sizeof(uint32_t) == 0, "compared as whole words");
    std::array<uint32_t, sizeof(T) / sizeof(uint32_t)> x, y;
    std::memcpy(x.data(), &a, sizeof(T));
    std::memcpy(y.data(), &b, sizeof(T));
    return x == y;
}
}  // namespace

// What one draw came to for one camera, kept for the next frame. Its place (box, depth, whether
// the camera sees it) holds while the mesh, by its version, the matrix and the camera stay the
// same; its screen triangles hold while, besides, the settings that reach its vertices stay the same.
struct Graphics::Kept {
    const Mesh* mesh = nullptr;  // compared, never followed: the version tells contents apart
    uint64_t meshVersion = 0;
    uint64_t cameraVersion = 0;
    Matrix4x4 matrix{0.0f};
    bool visible = false;
    Bounds bounds;  // in the world
    float depth = 0, depthExtent = 0;

    // The material's colour and texture window, the texture, the light tint and the modes, packed
    // without gaps so that one comparison of bytes tells them apart.
    struct Look {
        Color color;
        Vector2 uvScale, uvOffset;
        Vector3 tint;
        uint32_t modes;  // shading, culling, baked texture and depths wanted
        const Texture* texture;
        bool operator==(const Look& o) const { return SameBits(*this, o); }
    };
    // What reusing the record reads, from here on together in three cache lines.
    alignas(64) Look look{};
    bool projected = false;
    bool onScreen = false;  // else its box reaches behind the near plane and it was cut there
    Rect rect;              // the pixels its box covers
    FrameBuffer<ScreenVertex> vertices;
    FrameBuffer<int> indices;  // into `vertices`
    FrameBuffer<float> depths;
    static_assert(sizeof(Look) == 56, "a Look has no padding to compare");

    // Reusing records in draw order visits them out of their memory order, so each is fetched
    // ahead of its turn: first the record, then (once that has come) its triangles.
    static void FetchRecord(const Kept& k) {
        const char* at = reinterpret_cast<const char*>(&k.look);
        __builtin_prefetch(at);
        __builtin_prefetch(at + 64);
        __builtin_prefetch(at + 128);
    }
    static void FetchTriangles(const Kept& k) {
        __builtin_prefetch(k.vertices.data());
        __builtin_prefetch(k.indices.data());
    }
};

// One camera's records, in the order its draws are gathered, and its last sort.
struct Graphics::CameraKept {
    const Camera* camera = nullptr;
    Matrix4x4 viewProjection{0.0f}, view{0.0f};
    int width = 0, height = 0;
    uint64_t version = 1;  // moves on whenever the four above change
    std::vector<Kept> draws;
    std::vector<SortKey> unsorted, sorted;
};

// The solid geometry of one camera, gathered before it is sorted triangle by triangle.
struct Graphics::Solid {
    FrameBuffer<ScreenVertex> vertices;
    FrameBuffer<float> depths;
    FrameBuffer<int> indices;
    std::vector<uint32_t> triangleItem;  // the item of each triangle
    // Items of one render queue and sorting order whose depths overlap: a run of the camera's order.
    struct Group {
        float nearest, farthest;
        size_t first, end;
        int queue, sortingOrder;
    };
    std::vector<Group> groups;
    std::vector<uint32_t> histogram;
    struct Key {
        uint32_t depth;  // far first
        uint32_t triangle;
    };
    std::vector<Key> keys, scratch;
    std::vector<int> placedBatch, placedIndex;  // where each vertex went last

    void Clear() {
        vertices.clear();
        depths.clear();
        indices.clear();
        triangleItem.clear();
    }
};

// The newest batch of each kind in the frame being prepared, so a draw finds the batch it may join
// without searching back through the others. Open addressing over a table twice the kinds' number.
struct Graphics::BatchKinds {
    struct Entry {
        const Material* material;  // null for solid geometry
        const Texture* texture;
        int blend;  // solid geometry's; -1 for the others, which batch by material
        int batch;  // -1: a free entry
    };
    std::vector<Entry> table = std::vector<Entry>(64, Entry{nullptr, nullptr, 0, -1});
    size_t used = 0;

    void Clear() {
        if (used == 0) return;
        for (Entry& e : table) e.batch = -1;
        used = 0;
    }
    // The entry of a kind, its batch -1 when the kind has none yet; good until the next Find.
    Entry& Find(const Material* material, const Texture* texture, int blend) {
        if (2 * (used + 1) > table.size()) Grow();
        const size_t mask = table.size() - 1;
        size_t i = Hash(material, texture, blend) & mask;
        while (table[i].batch >= 0 &&
               (table[i].material != material || table[i].texture != texture || table[i].blend != blend)) {
            i = (i + 1) & mask;
        }
        if (table[i].batch < 0) {
            table[i] = {material, texture, blend, -1};
        }
        return table[i];
    }
    void Set(Entry& e, int batch) {
        if (e.batch < 0) ++used;
        e.batch = batch;
    }

private:
    static size_t Hash(const Material* m, const Texture* t, int blend) {
        uint64_t h = reinterpret_cast<uintptr_t>(m) * 0x9E3779B97F4A7C15ull;
        h ^= reinterpret_cast<uintptr_t>(t) * 0xC2B2AE3D27D4EB4Full;
        h ^= static_cast<uint64_t>(blend + 1) * 0x165667B19E3779F9ull;
        return static_cast<size_t>(h ^ (h >> 29));
    }
    void Grow() {
        std::vector<Entry> old(table.size() * 2, Entry{nullptr, nullptr, 0, -1});
        old.swap(table);
        used = 0;
        for (const Entry& e : old) {
            if (e.batch >= 0) Set(Find(e.material, e.texture, e.blend), e.batch);
        }
    }
};

namespace {

inline uint8_t ToByte(float v) {
    if (v <= 0.0f) return 0;
    if (v >= 1.0f) return 255;
    // v is positive here, so adding a half and cutting rounds it to nearest.
    return static_cast<uint8_t>(v * 255.0f + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
}
inline Color32 ToBytes(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// How far back a draw may join an earlier batch of its material, past batches it does not overlap.
constexpr int kBatchSearch = 64;
// Render queues up to this one hold solid geometry: sorted per triangle and depth-tested.
constexpr int kLastSolidQueue = 2500;

// A float's bits as an unsigned number that sorts the same way.
inline uint32_t SortableBits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return (u & 0x80000000u) ? ~u : (u | 0x80000000u);
}

// Sorts keys by their depth field, least first and stable, in two passes of sixteen bits.
template <class Key>
void RadixSort(Key* keys, Key* scratch, size_t n, std::vector<uint32_t>& count) {
    if (n < 64) {
        std::stable_sort(keys, keys + n, [](const Key& a, const Key& b) { return a.depth < b.depth; });
        return;
    }
    Key* from = keys;
    Key* to = scratch;
    for (int shift = 0; shift < 32; shift += 16) {
        count.assign(65537, 0);
        for (size_t i = 0; i < n; ++i) ++count[((from[i].depth >> shift) & 0xffffu) + 1];
        for (size_t b = 0; b < 65536; ++b) count[b + 1] += count[b];
        for (size_t i = 0; i < n; ++i) to[count[(from[i].depth >> shift) & 0xffffu]++] = from[i];
        std::swap(from, to);
    }
    if (from != keys) std::copy(from, from + n, keys);
}

// True when a screen triangle (back-end coordinates, y down) is kept by `cull`; `mirrored` flips
// which side is the front, so a mirrored object keeps the same faces.
inline bool KeepFace(const Vector2& a, const Vector2& b, const Vector2& c, CullMode cull, bool mirrored) {
    if (cull == CullMode::Off) return true;
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    const bool front = mirrored ? area < 0 : area > 0;
    return cull == CullMode::Back ? front : !front && area != 0;
}

Rect Union(const Rect& a, const Rect& b) {
    if (a.width <= 0 && a.height <= 0) return b;
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

struct ClipVertex {
    Vector4 clip;
    Color32 color;
    Vector2 uv;
};

ClipVertex Mix(const ClipVertex& a, const ClipVertex& b, float t) {
    return {a.clip + (b.clip - a.clip) * t, Lerp(a.color, b.color, t), a.uv + (b.uv - a.uv) * t};
}

}  // namespace

Graphics::Graphics(World& world)
    : fontPath(kDefaultFontPath),
      _world(world),
      _solid(std::make_unique<Solid>()),
      _masks(std::make_unique<MaskBaker>()),
      _kinds(std::make_unique<BatchKinds>()) {}
Graphics::~Graphics() = default;

void Graphics::Register(Renderer* r) {
    if (std::find(_renderers.begin(), _renderers.end(), r) == _renderers.end()) _renderers.push_back(r);
}
void Graphics::Unregister(Renderer* r) { std::erase(_renderers, r); }
void Graphics::Register(Camera* c) {
    if (std::find(_cameras.begin(), _cameras.end(), c) == _cameras.end()) _cameras.push_back(c);
}
void Graphics::Unregister(Camera* c) {
    std::erase(_cameras, c);
    std::erase_if(_kept, [c](const auto& k) { return k->camera == c; });
}
void Graphics::Register(Light* l) {
    if (std::find(_lights.begin(), _lights.end(), l) == _lights.end()) _lights.push_back(l);
}
void Graphics::Unregister(Light* l) { std::erase(_lights, l); }

void Graphics::AddMeshDraw(std::vector<Direct>& list, std::shared_ptr<const Mesh> mesh,
                           std::shared_ptr<Material> material, const Matrix4x4& matrix, int layer,
                           Camera* camera, int depth, const char* source) {
    // Made in its place: thousands come each frame.
    Direct& d = list.emplace_back();
    d.mesh = mesh.get();
    d.material = material.get();
    d.meshRef = std::move(mesh);
    d.materialRef = std::move(material);
    d.matrix = matrix;
    d.layer = layer;
    d.camera = camera;
    d.depth = depth;
    d.source = source;
}

void Graphics::DrawMesh(std::shared_ptr<const Mesh> mesh, const Matrix4x4& matrix,
                        std::shared_ptr<Material> material, int layer, Camera* camera) {
    if (!mesh) {
        Log::Warning("DrawMesh: no mesh given; nothing drawn");
        return;
    }
    if (!material) material = std::make_shared<Material>();
    AddMeshDraw(_direct, std::move(mesh), std::move(material), matrix, layer, camera, 0, "DrawMesh");
}

void Graphics::DrawScreenMesh(std::shared_ptr<const Mesh> mesh, const Matrix4x4& toScreen,
                              std::shared_ptr<Material> material, int depth) {
    if (!mesh) return;
    if (!material) material = std::make_shared<Material>(Shader::Find("Engine/Transparent"));
    AddMeshDraw(_screen, std::move(mesh), std::move(material), toScreen, 0, nullptr, depth, "ScreenMesh");
}

void Graphics::AddScreenQuad(const Rect& r, const Rect& uv, const Color& color, Material* material,
                             std::shared_ptr<Texture> texture, int depth, const char* source) {
    Direct& d = _screen.emplace_back();
    d.mesh = nullptr;
    d.material = material;
    d.texture = std::move(texture);
    d.rect = r;
    d.uv = uv;
    d.color = color;
    d.layer = 0;
    d.camera = nullptr;
    d.depth = depth;
    d.source = source;
}

void Graphics::DrawScreenQuad(const Rect& rect, const Color& color, std::shared_ptr<Texture> texture,
                              const Rect& uv, int depth) {
    static const std::shared_ptr<Shader> shader = Shader::Find("Engine/Transparent");
    if (!_quadMaterial) _quadMaterial = std::make_shared<Material>(shader);
    AddScreenQuad(rect, uv, color, _quadMaterial.get(), std::move(texture), depth, "ScreenQuad");
}

void Graphics::DrawText(std::string_view text, const Vector2& position, const TextStyle& style) {
    if (text.empty()) return;
    if (!_text) _text = std::make_unique<TextRasterizer>(fontPath);
    int size = std::max(1, static_cast<int>(std::lround(style.pixelSize)));
    int skip = _text->lineHeight(size);
    int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (!_textMaterial) _textMaterial = std::make_shared<Material>(Shader::Find("Engine/Text"));
    size_t start = 0;
    for (int i = 0; i < lines; ++i) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        auto image = _text->RenderLine(text.substr(start, end - start), size);
        start = end + 1;
        if (!image) continue;
        image->filterMode = FilterMode::Point;
        float y = position.y + static_cast<float>((lines - 1 - i) * skip);
        Rect r(position.x, y, static_cast<float>(image->width()), static_cast<float>(image->height()));
        Rect uv(0, 0, 1, 1);
        if (style.clipped && !ClipToWindow(r, uv, style.clip)) continue;
        AddScreenQuad(r, uv, style.color, _textMaterial.get(), std::move(image), style.depth, "Text");
    }
}

Vector2 Graphics::MeasureText(std::string_view text, float pixelSize) {
    if (!_text) _text = std::make_unique<TextRasterizer>(fontPath);
    return _text->Measure(text, std::max(1, static_cast<int>(std::lround(pixelSize))));
}

void Graphics::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Warning("Screen size " + std::to_string(width) + "x" + std::to_string(height) + " ignored");
        return;
    }
    _screenWidth = width;
    _screenHeight = height;
}

void Graphics::AttachWindow(std::unique_ptr<RasterTarget> target) {
    _window = std::move(target);
    if (_window) SetScreenSize(_window->width(), _window->height());
}

RasterTarget* Graphics::ScreenTarget() {
    if (_window) {
        if (_window->width() != _screenWidth || _window->height() != _screenHeight) {
            SetScreenSize(_window->width(), _window->height());
        }
        return _window.get();
    }
    if (!_captureScreen) return nullptr;
    if (!_offscreen || _offscreen->width() != _screenWidth || _offscreen->height() != _screenHeight) {
        _offscreen = RasterTarget::CreateSoftware(_screenWidth, _screenHeight);
    }
    return _offscreen.get();
}

bool Graphics::ReadScreenPixels(std::vector<Color32>& out) const {
    if (_window) {
        // A window's back buffer is undefined once shown, so its pixels were kept before that.
        if (_windowPixels.empty()) return false;
        out = _windowPixels;
        return true;
    }
    if (!_offscreen || !_screenDrawn) return false;
    _offscreen->ReadPixels(out);
    return true;
}

bool Graphics::SaveScreenshot(const std::string& path) const {
    std::vector<Color32> px;
    if (!ReadScreenPixels(px)) {
        Log::Error("Screenshot " + path + ": no frame was drawn");
        return false;
    }
    Texture2D image(
        _window ? _windowPixelsWidth : _offscreen->width(),
        _window ? static_cast<int>(px.size()) / std::max(1, _windowPixelsWidth) : _offscreen->height());
    image.SetPixels32(px);
    if (!WritePNGFile(path, image.EncodeToPNG())) return false;
    Log::Info("Screenshot written to " + path);
    return true;
}

// ---- the frame ------------------------------------------------------------------------------------

void Graphics::BeginFrame() {
    _drawList.Clear();
    _batchCount = 0;
    _triangleCount = 0;
}

void Graphics::OnRender() {
    BeginFrame();
    std::vector<Camera*> cams = _cameras;
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });

    // Depths hold for one frame: a camera that clears nothing still sees this frame's depths only.
    for (Camera* c : cams) {
        if (c->targetTexture) c->targetTexture->target().ClearDepth();
    }
    RasterTarget* screen = ScreenTarget();
    bool screenCleared = false;
    for (Camera* c : cams) {
        if (c->targetTexture) {
            RasterTarget& t = c->targetTexture->target();
            RenderCamera(*c, &t);
            t.EndFrame();
        } else {
            if (screen && !screenCleared && c->clearFlags != CameraClearFlags::SolidColor) {
                screen->Clear({0, 0, 0, 255});
            }
            screenCleared = screenCleared || screen;
            RenderCamera(*c, screen);
        }
    }
    if (screen && !screenCleared) screen->Clear({0, 0, 0, 255});
    RenderScreenOverlay(screen);
    if (screen) {
        _screenDrawn = true;
        if (screen == _window.get() && _captureScreen) {
            screen->ReadPixels(_windowPixels);
            _windowPixelsWidth = screen->width();
        }
        screen->EndFrame();
    }
    EndFrame();
}

void Graphics::EndFrame() {
    _direct.clear();
    _screen.clear();
    if (_text) _text->Trim();
    _masks->Trim(_world.time().frameCount());
}

void DrawRecord::Reset() {
    // Field by field, keeping the name's room; a field added to the record needs its line here.
    source.clear();
    mesh = nullptr;
    material = nullptr;
    layer = 0;
    camera = nullptr;
    renderQueue = 0;
    depth = 0;
    triangles = 0;
    direct = false;
}

void Graphics::RenderCamera(Camera& camera, RasterTarget* target) {
    int w = target ? target->width() : camera.pixelWidth();
    int h = target ? target->height() : camera.pixelHeight();
    PrepareCamera(camera, w, h, target != nullptr);
    if (!target) return;
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        target->Clear(ToBytes(camera.backgroundColor));
    } else if (camera.clearFlags == CameraClearFlags::DepthOnly) {
        target->ClearDepth();
    }
    DrawPrepared(*target);
}

void Graphics::DrawPrepared(RasterTarget& target) {
    for (int i = 0; i < _batchUsed; ++i) {
        const Batch& b = _batches[static_cast<size_t>(i)];
        if (b.indices.empty()) continue;
        target.Draw(b.vertices.data(), static_cast<int>(b.vertices.size()), b.indices.data(),
                    static_cast<int>(b.indices.size()), b.texture, b.blend,
                    b.depths.empty() ? nullptr : b.depths.data());
        ++_batchCount;
        _triangleCount += static_cast<int>(b.indices.size() / 3);
    }
}

void Graphics::PrepareCamera(Camera& camera, int width, int height, bool makeTriangles) {
    _items.clear();
    const Matrix4x4 vp = camera.projectionMatrix() * camera.worldToCameraMatrix();
    const Matrix4x4 view = camera.worldToCameraMatrix();
    const auto planes = CalculateFrustumPlanes(vp);
    const int mask = camera.cullingMask;
    const int frame = _world.time().frameCount();
    uint32_t seq = 0;
    CameraKept& kept = KeptFor(camera, vp, view, width, height);
    _preparing = &kept;
    // Draws come in the same order frame after frame, so the n-th one finds its record at n; one that
    // does not match what it was made from is made again.
    uint32_t slot = 0;

    auto consider = [&](const Mesh* mesh, const Matrix4x4& m, int layer, Item& proto) {
        if (!mesh || mesh->triangles().empty() || !mesh->drawable()) return false;
        if (layer < 0 || layer > 31 || !(mask & (1 << layer))) return false;
        if (slot == kept.draws.size()) kept.draws.emplace_back();
        Kept& k = kept.draws[slot];
        proto.kept = slot++;
        if (k.mesh != mesh || k.meshVersion != mesh->version() || k.cameraVersion != kept.version ||
            !SameBits(k.matrix, m)) {
            const Bounds wb = TransformBounds(mesh->bounds(), m);
            k.mesh = mesh;
            k.meshVersion = mesh->version();  // after the bounds, which may have been brought up to date
            k.cameraVersion = kept.version;
            k.matrix = m;
            k.visible = TestPlanesAABB(planes, wb);
            k.bounds = wb;
            k.depth = (view * Vector4(wb.center, 1.0f)).z;
            k.depthExtent = std::fabs(view[0][2]) * wb.extents.x + std::fabs(view[1][2]) * wb.extents.y +
                            std::fabs(view[2][2]) * wb.extents.z;
            k.projected = false;
        }
        if (!k.visible) return false;
        proto.mesh = mesh;
        proto.matrix = m;
        proto.bounds = k.bounds;
        proto.layer = layer;
        proto.depth = k.depth;
        proto.depthExtent = k.depthExtent;
        proto.seq = seq++;  // ties keep the gathering order
        _items.push_back(proto);
        return true;
    };

    for (Renderer* r : _renderers) {
        Matrix4x4 m(1.0f);
        int layer = r->sceneObject().layer;
        if (layer < 0 || layer > 31 || !(mask & (1 << layer))) continue;
        const Mesh* mesh = r->GetGeometry(&camera, m);
        if (!mesh) continue;
        const auto& mats = r->sharedMaterials();
        bool drawn = false;
        for (const auto& mat : mats) {
            if (!mat) continue;
            Item it{};
            it.material = mat.get();
            it.texture = r->textureOverride();
            if (!it.texture) it.texture = mat->mainTexturePtr();
            if (const Texture* baked = _masks->Baked(mat, frame)) {
                it.texture = baked;
                it.baked = true;
            }
            it.queue = mat->renderQueue();
            it.sortingOrder = r->sortingOrder;
            it.renderer = r;
            it.source = nullptr;
            drawn = consider(mesh, m, layer, it) || drawn;
        }
        if (drawn) r->MarkVisible(frame);
    }
    for (const Direct& d : _direct) {
        if (d.camera && d.camera != &camera) continue;
        Item it{};
        it.material = d.material;
        it.texture = d.material->mainTexturePtr();
        if (const Texture* baked = _masks->Baked(d.materialRef, frame)) {
            it.texture = baked;
            it.baked = true;
        }
        it.queue = d.material->renderQueue();
        it.renderer = nullptr;
        it.source = d.source;
        consider(d.mesh, d.matrix, d.layer, it);
    }

    // Records past this frame's draws stay with their room for a frame that draws more again (a
    // record is checked against what it was made from before it is used), so a count of draws that
    // goes up and down allocates nothing.

    // Render queue, then sorting order, then far to near; ties keep their gathering order.
    // Sorted through a list of keys, so the items themselves stay put.
    SortItems(kept);

    for (const SortKey& k : _order) {
        const Item& it = _items[k.index];
        DrawRecord& rec = _drawList.Add();
        rec.source = it.renderer ? it.renderer->sceneObject().name : it.source;
        rec.mesh = it.mesh;
        rec.material = it.material;
        rec.layer = it.layer;
        rec.camera = &camera;
        rec.renderQueue = it.queue;
        rec.depth = it.depth;
        rec.triangles = static_cast<int>(it.mesh->triangles().size() / 3);
        rec.direct = it.renderer == nullptr;
    }

    for (int i = 0; i < _batchUsed; ++i) {
        _batches[static_cast<size_t>(i)].vertices.clear();
        _batches[static_cast<size_t>(i)].indices.clear();
    }
    _batchUsed = 0;
    _kinds->Clear();
    if (!makeTriangles) return;
    // Solid geometry comes first in the order. Items whose depths overlap (a ground and what stands
    // on it) are drawn together, triangle by triangle far to near; an item alone goes over whole.
    size_t solidEnd = 0;
    while (solidEnd < _order.size() && _items[_order[solidEnd].index].queue <= kLastSolidQueue) ++solidEnd;
    GroupSolids(solidEnd);
    for (const Solid::Group& g : _solid->groups) {
        if (g.end - g.first == 1) {
            AddSolid(_items[_order[g.first].index], vp, width, height);
        } else {
            AddSolidGroup(g.first, g.end, vp, width, height);
        }
    }
    constexpr size_t kAhead = 6;
    for (size_t next = solidEnd; next < _order.size(); ++next) {
        if (next + 2 * kAhead < _order.size()) {
            const SortKey& ahead = _order[next + 2 * kAhead];
            Kept::FetchRecord(kept.draws[ahead.kept]);
            __builtin_prefetch(&_items[ahead.index]);
        }
        if (next + kAhead < _order.size()) Kept::FetchTriangles(kept.draws[_order[next + kAhead].kept]);
        AddToBatches(_items[_order[next].index], vp, width, height);
    }
}

Graphics::CameraKept& Graphics::KeptFor(const Camera& camera, const Matrix4x4& vp, const Matrix4x4& view,
                                        int width, int height) {
    auto it = std::find_if(_kept.begin(), _kept.end(), [&](const auto& k) { return k->camera == &camera; });
    if (it == _kept.end()) {
        _kept.push_back(std::make_unique<CameraKept>());
        it = _kept.end() - 1;
        (*it)->camera = &camera;
    }
    CameraKept& k = **it;
    if (!SameBits(k.viewProjection, vp) || !SameBits(k.view, view) || k.width != width ||
        k.height != height) {
        k.viewProjection = vp;
        k.view = view;
        k.width = width;
        k.height = height;
        ++k.version;
    }
    return k;
}

namespace {
// A float as an unsigned integer in the same order (both zeros alike).
uint32_t OrderedBits(float f) {
    if (f == 0.0f) f = 0.0f;
    uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    return (u & 0x80000000u) ? ~u : u | 0x80000000u;
}
}  // namespace

void Graphics::SortItems(CameraKept& kept) {
    _order.resize(_items.size());
    // Queues and sorting orders within 16 bits each (all there are, in practice) pack with the depth
    // into one key: queue, sorting order, then the depth's bits flipped so that far comes first.
    bool packs = true;
    for (size_t i = 0; i < _items.size(); ++i) {
        const Item& it = _items[i];
        const int order = it.sortingOrder + 0x8000;
        packs = packs && it.queue >= 0 && it.queue <= 0xFFFF && order >= 0 && order <= 0xFFFF;
        const uint64_t key = (static_cast<uint64_t>(it.queue & 0xFFFF) << 48) |
                             (static_cast<uint64_t>(order & 0xFFFF) << 32) | ~OrderedBits(it.depth);
        _order[i] = {key, static_cast<uint32_t>(i), it.kept};
    }
    if (packs) {
        // The same keys as last frame come out in the same order.
        if (kept.unsorted.size() == _order.size() &&
            std::equal(
                _order.begin(), _order.end(), kept.unsorted.begin(),
                [](const SortKey& a, const SortKey& b) { return a.key == b.key && a.index == b.index; })) {
            _order = kept.sorted;
            return;
        }
        kept.unsorted = _order;
        std::sort(_order.begin(), _order.end(), [](const SortKey& a, const SortKey& b) {
            return a.key != b.key ? a.key < b.key : a.index < b.index;
        });
        kept.sorted = _order;
        return;
    }
    kept.unsorted.clear();
    std::sort(_order.begin(), _order.end(), [this](const SortKey& ka, const SortKey& kb) {
        const Item& a = _items[ka.index];
        const Item& b = _items[kb.index];
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.depth != b.depth) return a.depth > b.depth;
        return ka.index < kb.index;
    });
}

Graphics::Batch& Graphics::BatchFor(const Item& item, const Texture* texture, const Rect& rect, bool solid) {
    const int blend = solid ? static_cast<int>(item.material->shader()->blend) : -1;
    BatchKinds::Entry& kind = _kinds->Find(solid ? nullptr : item.material, texture, blend);
    int found = kind.batch;
    if (found >= 0 && found >= _batchUsed - kBatchSearch) {
        // Joined only past batches it does not overlap, so the order of overlapping draws holds.
        const float x1 = rect.x + rect.width, negX0 = -rect.x, y1 = rect.y + rect.height, negY0 = -rect.y;
        const Edges* edges = _batchEdges.data();
        for (int j = _batchUsed - 1; j > found; --j) {
            const Edges& e = edges[j];
            if ((e.x0 < x1) & (e.negX1 < negX0) & (e.y0 < y1) & (e.negY1 < negY0)) {
                found = -1;
                break;
            }
        }
    } else {
        found = -1;
    }
    if (found < 0) {
        NewBatch(item);
        found = _batchUsed - 1;
        _kinds->Set(kind, found);
    }
    Widen(found, rect);
    return _batches[static_cast<size_t>(found)];
}

void Graphics::Widen(int batch, const Rect& rect) {
    Batch& b = _batches[static_cast<size_t>(batch)];
    b.screen = Union(b.screen, rect);
    _batchEdges[static_cast<size_t>(batch)] = {b.screen.x, -(b.screen.x + b.screen.width), b.screen.y,
                                               -(b.screen.y + b.screen.height)};
}

Graphics::Batch& Graphics::NewBatch(const Item& item) {
    if (_batchUsed == static_cast<int>(_batches.size())) _batches.emplace_back();
    Batch& b = _batches[static_cast<size_t>(_batchUsed++)];
    b.material = item.material;
    b.texture = item.material->shader()->shading == ShadingMode::Textured ? item.texture : nullptr;
    b.blend = item.material->shader()->blend;
    b.vertices.clear();
    b.indices.clear();
    b.depths.clear();
    b.screen = Rect();
    if (_batchEdges.size() < static_cast<size_t>(_batchUsed)) _batchEdges.resize(_batches.size());
    _batchEdges[static_cast<size_t>(_batchUsed - 1)] = {0, -0.0f, 0, -0.0f};
    return b;
}

namespace {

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

// Kept screen triangles appended to a batch's (or the solid geometry's) arrays.
template <class Record>
void Append(const Record& k, FrameBuffer<ScreenVertex>& vertices, FrameBuffer<int>& indices,
            FrameBuffer<float>* depths) {
    const size_t n = k.vertices.size(), m = k.indices.size();
    const int base = static_cast<int>(vertices.size());
    if (n > 0) std::memcpy(vertices.Grow(n), k.vertices.data(), n * sizeof(ScreenVertex));
    if (depths && n > 0) std::memcpy(depths->Grow(n), k.depths.data(), n * sizeof(float));
    if (m == 0) return;
    int* out = indices.Grow(m);
    const int* in = k.indices.data();
    for (size_t i = 0; i < m; ++i) out[i] = in[i] + base;
}

Color32 Tinted(Color32 c, const Vector3& t) {
    auto scale = [](uint8_t v, float f) {
        const float s = static_cast<float>(v) * f;
        return static_cast<uint8_t>(s >= 255.0f ? 255 : std::lround(s));
    };
    return {scale(c.r, t.x), scale(c.g, t.y), scale(c.b, t.z), c.a};
}

}  // namespace

void Graphics::AddToBatches(const Item& item, const Matrix4x4& vp, int width, int height) {
    const Kept& k = Projected(item, vp, width, height, false);
    const Texture* texture =
        item.material->shader()->shading == ShadingMode::Textured ? item.texture : nullptr;
    Batch& batch = BatchFor(item, texture, k.rect, false);
    Append(k, batch.vertices, batch.indices, nullptr);
}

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
    if (k.projected && k.look == look) return k;
    const Matrix4x4 mvp = vp * item.matrix;
    k.onScreen =
        ScreenBox(item.mesh->bounds(), mvp, static_cast<float>(width), static_cast<float>(height), k.rect);
    k.vertices.clear();
    k.indices.clear();
    k.depths.clear();
    Project(item, mvp, width, height, look.tint, !k.onScreen, k.vertices, k.indices,
            withDepths ? &k.depths : nullptr);
    k.look = look;
    k.projected = true;
    return k;
}

void Graphics::Project(const Item& item, const Matrix4x4& mvp, int width, int height, const Vector3& tint,
                       bool needsClip, FrameBuffer<ScreenVertex>& vertices, FrameBuffer<int>& indices,
                       FrameBuffer<float>* depths) {
    const Mesh& mesh = *item.mesh;
    const float W = static_cast<float>(width), H = static_cast<float>(height);

    const Shader& shader = *item.material->shader();
    const Texture* texture = shader.shading == ShadingMode::Textured ? item.texture : nullptr;
    const bool lit = tint != Vector3(1.0f);
    const Color base = item.material->color();
    const bool vertexColors =
        shader.shading != ShadingMode::UnlitColor && mesh.colors().size() == mesh.vertices().size();
    const Color32 flat = lit ? Tinted(ToBytes(base), tint) : ToBytes(base);
    const bool uvs = texture && mesh.uv().size() == mesh.vertices().size();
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
        const int base0 = static_cast<int>(vertices.size());
        ScreenVertex* out = vertices.Grow(n);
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
            for (size_t i = 0; i < n; ++i) {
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
            float* d = depths->Grow(n);
            for (size_t i = 0; i < n; ++i) {
                const float x = in[i].x, y = in[i].y, z = in[i].z;
                d[i] = (az * x + bz * y + cz * z + dz) / (aw * x + bw * y + cw * z + dw);
            }
        }
        if (cull == CullMode::Off) {
            int* idx = indices.Grow(tris.size());
            for (size_t i = 0; i < tris.size(); ++i) idx[i] = base0 + static_cast<int>(tris[i]);
            return;
        }
        for (size_t t = 0; t + 2 < tris.size(); t += 3) {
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

void Graphics::GroupSolids(size_t count) {
    // Items come far to near by their centres; one whose depths overlap the group before it joins it,
    // and groups it then reaches merge too. Flat items at one depth only touch, and keep their order.
    auto& groups = _solid->groups;
    groups.clear();
    for (size_t i = 0; i < count; ++i) {
        const Item& it = _items[_order[i].index];
        Solid::Group g{
            it.depth - it.depthExtent, it.depth + it.depthExtent, i, i + 1, it.queue, it.sortingOrder};
        while (!groups.empty() && groups.back().queue == g.queue &&
               groups.back().sortingOrder == g.sortingOrder && groups.back().nearest < g.farthest &&
               g.nearest < groups.back().farthest) {
            const Solid::Group& back = groups.back();
            g.nearest = std::min(g.nearest, back.nearest);
            g.farthest = std::max(g.farthest, back.farthest);
            g.first = back.first;
            groups.pop_back();
        }
        groups.push_back(g);
    }
}

void Graphics::AddSolid(const Item& item, const Matrix4x4& vp, int width, int height) {
    const Kept& k = Projected(item, vp, width, height, true);
    const Texture* texture =
        item.material->shader()->shading == ShadingMode::Textured ? item.texture : nullptr;
    Batch& batch = BatchFor(item, texture, k.rect, true);
    Append(k, batch.vertices, batch.indices, &batch.depths);
}

void Graphics::AddSolidGroup(size_t first, size_t end, const Matrix4x4& vp, int width, int height) {
    Solid& s = *_solid;
    s.Clear();
    for (size_t i = first; i < end; ++i) {
        const uint32_t index = _order[i].index;
        Append(Projected(_items[index], vp, width, height, true), s.vertices, s.indices, &s.depths);
        s.triangleItem.resize(s.indices.size() / 3, index);
    }
    const size_t count = s.indices.size() / 3;
    if (count == 0) return;
    const int* idx = s.indices.data();
    const float* z = s.depths.data();
    const ScreenVertex* v = s.vertices.data();
    s.keys.resize(count);
    s.scratch.resize(count);
    for (size_t t = 0; t < count; ++t) {
        const float centre = (z[idx[3 * t]] + z[idx[3 * t + 1]] + z[idx[3 * t + 2]]) * (1.0f / 3.0f);
        s.keys[t] = {~SortableBits(centre), static_cast<uint32_t>(t)};
    }
    RadixSort(s.keys.data(), s.scratch.data(), count, s.histogram);

    // Solid triangles batch by texture and blend alone (their colour is in the vertices), joining an
    // earlier batch only past batches they do not overlap, so the far-to-near order holds on screen.
    s.placedBatch.assign(s.vertices.size(), -1);
    s.placedIndex.resize(s.vertices.size());
    // Runs of triangles for the newest batch skip the search; their extent is added when the run ends.
    int current = -1;
    const Texture* currentTexture = nullptr;
    BlendMode currentBlend = BlendMode::Opaque;
    float rx0 = 1e30f, ry0 = 1e30f, rx1 = -1e30f, ry1 = -1e30f;
    auto endRun = [&] {
        if (current < 0 || rx0 > rx1) return;
        Widen(current, Rect(rx0, ry0, rx1 - rx0 + 1.0f, ry1 - ry0 + 1.0f));
        rx0 = ry0 = 1e30f;
        rx1 = ry1 = -1e30f;
    };
    for (const Solid::Key& key : s.keys) {
        const Item& it = _items[s.triangleItem[key.triangle]];
        const int* tri = idx + 3 * static_cast<size_t>(key.triangle);
        const Vector2 &p0 = v[tri[0]].position, &p1 = v[tri[1]].position, &p2 = v[tri[2]].position;
        const float x0 = std::min({p0.x, p1.x, p2.x}), y0 = std::min({p0.y, p1.y, p2.y});
        const float x1 = std::max({p0.x, p1.x, p2.x}), y1 = std::max({p0.y, p1.y, p2.y});
        const Shader& shader = *it.material->shader();
        const Texture* texture = shader.shading == ShadingMode::Textured ? it.texture : nullptr;
        if (current != _batchUsed - 1 || current < 0 || texture != currentTexture ||
            shader.blend != currentBlend) {
            endRun();
            Batch& found = BatchFor(it, texture, Rect(x0, y0, x1 - x0 + 1.0f, y1 - y0 + 1.0f), true);
            current = static_cast<int>(&found - _batches.data());
            currentTexture = texture;
            currentBlend = shader.blend;
        } else {
            rx0 = std::min(rx0, x0);
            ry0 = std::min(ry0, y0);
            rx1 = std::max(rx1, x1);
            ry1 = std::max(ry1, y1);
        }
        Batch& batch = _batches[static_cast<size_t>(current)];
        int* out = batch.indices.Grow(3);
        for (int c = 0; c < 3; ++c) {
            const auto vi = static_cast<size_t>(tri[c]);
            if (s.placedBatch[vi] != current) {
                s.placedBatch[vi] = current;
                s.placedIndex[vi] = static_cast<int>(batch.vertices.size());
                batch.vertices.push_back(v[vi]);
                batch.depths.push_back(z[vi]);
            }
            out[c] = s.placedIndex[vi];
        }
    }
    endRun();
}

namespace {
// A plain screen quad straight into its batch: the corners bottom left, bottom right, top left, top
// right, as two triangles.
void AddQuad(Graphics::Batch& b, const Rect& r, const Rect& uv, const Color& tint, const Material& material,
             float screenHeight) {
    const int first = static_cast<int>(b.vertices.size());
    const Color32 c = ToBytes(tint * material.color());
    const Vector2 scale = material.mainTextureScale(), offset = material.mainTextureOffset();
    const float xs[2] = {r.xMin(), r.xMax()}, ys[2] = {r.yMin(), r.yMax()};
    const float us[2] = {uv.xMin(), uv.xMax()}, vs[2] = {uv.yMin(), uv.yMax()};
    for (int corner = 0; corner < 4; ++corner) {
        const int i = corner & 1, j = corner >> 1;
        const Vector2 t = Vector2(us[i], vs[j]) * scale + offset;
        b.vertices.push_back({{xs[i], screenHeight - ys[j]}, c, {t.x, 1.0f - t.y}});
    }
    for (int i : {0, 1, 2, 2, 1, 3}) b.indices.push_back(first + i);
}
}  // namespace

void Graphics::RenderScreenOverlay(RasterTarget* target) {
    // The interface submits in depth order already; a sort would still move every draw through a buffer.
    auto byDepth = [](const Direct& a, const Direct& b) { return a.depth < b.depth; };
    if (!std::is_sorted(_screen.begin(), _screen.end(), byDepth)) {
        std::stable_sort(_screen.begin(), _screen.end(), byDepth);
    }
    for (const Direct& d : _screen) {
        DrawRecord& rec = _drawList.Add();
        rec.source = d.source;
        rec.mesh = d.mesh;
        rec.material = d.material;
        rec.renderQueue = d.material->renderQueue();
        rec.depth = static_cast<float>(d.depth);
        rec.triangles = d.mesh ? static_cast<int>(d.mesh->triangles().size() / 3) : 2;
        rec.direct = true;
    }
    if (!target || _screen.empty()) return;
    const float H = static_cast<float>(target->height());
    // Consecutive draws with the same material and texture go out as one batch.
    _batchUsed = 0;
    for (const Direct& d : _screen) {
        if (d.mesh && !d.mesh->drawable()) continue;
        const Shader& shader = *d.material->shader();
        const Texture* tex = d.texture ? d.texture.get() : d.material->mainTexturePtr();
        if (shader.shading != ShadingMode::Textured) tex = nullptr;
        Batch* b = _batchUsed > 0 ? &_batches[static_cast<size_t>(_batchUsed - 1)] : nullptr;
        if (!b || b->material != d.material || b->texture != tex) {
            Item proto{};
            proto.material = d.material;
            proto.texture = tex;
            b = &NewBatch(proto);
        }
        if (!d.mesh) {
            AddQuad(*b, d.rect, d.uv, d.color, *d.material, H);
            continue;
        }
        const Mesh& mesh = *d.mesh;
        const Color base = d.material->color();
        const bool vc = mesh.colors().size() == mesh.vertices().size();
        const bool uvs = mesh.uv().size() == mesh.vertices().size();
        const int base0 = static_cast<int>(b->vertices.size());
        for (size_t i = 0; i < mesh.vertices().size(); ++i) {
            Vector4 p = d.matrix * Vector4(mesh.vertices()[i], 1.0f);
            Color c = vc ? mesh.colors()[i] * base : base;
            Vector2 t = uvs ? mesh.uv()[i] * d.material->mainTextureScale() + d.material->mainTextureOffset()
                            : Vector2(0);
            b->vertices.push_back({{p.x, H - p.y}, ToBytes(c), {t.x, 1.0f - t.y}});
        }
        for (uint32_t i : mesh.triangles()) b->indices.push_back(base0 + static_cast<int>(i));
    }
    DrawPrepared(*target);
}

// ---- the active render target and the screen facts ------------------------------------------------

void SetActiveRenderTexture(std::shared_ptr<RenderTexture> rt) {
    World* w = World::current();
    if (!w) {
        Log::Warning("SetActiveRenderTexture: no world is running");
        return;
    }
    w->system<Graphics>().activeRenderTexture = std::move(rt);
}

std::shared_ptr<RenderTexture> ActiveRenderTexture() {
    World* w = World::current();
    Graphics* g = w ? w->findSystem<Graphics>() : nullptr;
    return g ? g->activeRenderTexture : nullptr;
}

namespace Screen {
int width() {
    World* w = World::current();
    return w ? w->system<Graphics>().screenWidth() : 1280;
}
int height() {
    World* w = World::current();
    return w ? w->system<Graphics>().screenHeight() : 720;
}
float dpi() {
    World* w = World::current();
    return w ? w->system<Graphics>().dpi() : 96.0f;
}
}  // namespace Screen

}  // namespace engine
