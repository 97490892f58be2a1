#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/object/scene_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics_impl.hpp"
#include "engine/render/mask_baker.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/world.hpp"

namespace engine {

// The camera pass: what a camera sees, gathered, kept from frame to frame and put in draw order.

void Graphics::RenderCamera(Camera& camera, RasterTarget* target) {
    int w = target ? target->width() : camera.pixelWidth();
    int h = target ? target->height() : camera.pixelHeight();
    PrepareCamera(camera, w, h, target != nullptr);
    if (!target) return;
    // A render texture cleared to a colour holds only this camera's drawing: when that would come
    // out as it did, its pixels stay (and so does its version, so what samples it is not made again).
    // A camera that clears less draws over what was there, so it always draws.
    const bool picture = camera.targetTexture && camera.clearFlags == CameraClearFlags::SolidColor;
    const Color32 clear = ToBytes(camera.backgroundColor);
    if (picture && _preparing->picture.Same(*target, clear, _batches, _batchUsed)) {
        CountPrepared();
        return;
    }
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        target->Clear(clear);
    } else if (camera.clearFlags == CameraClearFlags::DepthOnly) {
        target->ClearDepth();
    }
    DrawPrepared(*target);
    if (picture) _preparing->picture.Keep(*target, clear, _batches, _batchUsed);
}

void Graphics::CountPrepared() {
    for (int i = 0; i < _batchUsed; ++i) {
        const Batch& b = _batches[static_cast<size_t>(i)];
        if (b.drawnIndices().empty()) continue;
        ++_batchCount;
        _triangleCount += static_cast<int>(b.drawnIndices().size() / 3);
    }
}

namespace {
int Sampling(const Texture* t) {
    return t ? static_cast<int>(t->wrapMode) * 2 + static_cast<int>(t->filterMode) : -1;
}
bool SameBytes(const void* a, const void* b, size_t bytes) {
    return bytes == 0 || std::memcmp(static_cast<const unsigned char*>(a),
                                     static_cast<const unsigned char*>(b), bytes) == 0;
}
}  // namespace

bool Graphics::Picture::Same(const RasterTarget& t, const Color32& c, const std::vector<Batch>& batches,
                             int used) const {
    if (target != &t || targetVersion != t.version() || !SameBits(clear, c)) return false;
    size_t part = 0, v = 0, i = 0, d = 0;
    for (int k = 0; k < used; ++k) {
        const Batch& b = batches[static_cast<size_t>(k)];
        if (b.drawnIndices().empty()) continue;
        if (part == parts.size()) return false;
        const Part& p = parts[part++];
        const uint64_t id = b.texture ? b.texture->id() : 0, version = b.texture ? b.texture->version() : 0;
        if (p.texture != id || p.textureVersion != version || p.sampling != Sampling(b.texture) ||
            p.blend != b.blend || p.vertices != b.drawnVertices().size() ||
            p.indices != b.drawnIndices().size() || p.depths != b.depths.size())
            return false;
        if (!SameBytes(vertices.data() + v, b.drawnVertices().data(), p.vertices * sizeof(ScreenVertex)) ||
            !SameBytes(indices.data() + i, b.drawnIndices().data(), p.indices * sizeof(int)) ||
            !SameBytes(depths.data() + d, b.depths.data(), p.depths * sizeof(float)))
            return false;
        v += p.vertices;
        i += p.indices;
        d += p.depths;
    }
    return part == parts.size();
}

void Graphics::Picture::Keep(const RasterTarget& t, const Color32& c, const std::vector<Batch>& batches,
                             int used) {
    target = &t;
    targetVersion = t.version();
    clear = c;
    parts.clear();
    vertices.clear();
    indices.clear();
    depths.clear();
    for (int k = 0; k < used; ++k) {
        const Batch& b = batches[static_cast<size_t>(k)];
        if (b.drawnIndices().empty()) continue;
        parts.push_back({b.texture ? b.texture->id() : 0, b.texture ? b.texture->version() : 0,
                         Sampling(b.texture), b.blend, b.drawnVertices().size(), b.drawnIndices().size(),
                         b.depths.size()});
        vertices.insert(vertices.end(), b.drawnVertices().begin(), b.drawnVertices().end());
        indices.insert(indices.end(), b.drawnIndices().begin(), b.drawnIndices().end());
        depths.insert(depths.end(), b.depths.begin(), b.depths.end());
    }
}

void Graphics::DrawPrepared(RasterTarget& target) {
    for (int i = 0; i < _batchUsed; ++i) {
        const Batch& b = _batches[static_cast<size_t>(i)];
        if (b.drawnIndices().empty()) continue;
        target.Draw(b.drawnVertices().data(), static_cast<int>(b.drawnVertices().size()),
                    b.drawnIndices().data(), static_cast<int>(b.drawnIndices().size()), b.texture, b.blend,
                    b.depths.empty() ? nullptr : b.depths.data());
        ++_batchCount;
        _triangleCount += static_cast<int>(b.drawnIndices().size() / 3);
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
            // A mesh that only grew, seen as before, keeps its screen triangles for all but the tail.
            const bool grew = k.projected && k.mesh == mesh && k.cameraVersion == kept.version &&
                              SameBits(k.matrix, m) && mesh->lineage() == k.lineage &&
                              mesh->vertices().size() >= k.madeVertices &&
                              mesh->triangles().size() >= k.madeIndices;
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
            k.projected = grew;
            k.grown = grew;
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
            Item it;  // every field is set below or where it is considered
            it.material = mat.get();
            it.baked = false;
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
        Item it;  // every field is set below or where it is considered: thousands come each frame
        it.material = d.material;
        it.baked = false;
        it.sortingOrder = 0;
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

}  // namespace engine
