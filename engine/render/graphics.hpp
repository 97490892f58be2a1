#pragma once
// Graphics: the drawing system. After the late-frame hooks it turns, for each camera in depth order,
// the visible renderers and this frame's direct draws into screen triangles, sorted by render queue,
// sorting order and then depth (far first), batched by material, and drawn through the back end.
// Solid geometry (render queues up to 2500) is sorted far to near triangle by triangle, across
// renderers, and carries depths, so the software back end also tests a depth buffer; back faces are
// dropped where the shader asks. Point lights tint what lit shaders draw in their range.
// Screen-space quads and text (the UI) follow, in depth order. Each frame leaves a draw list.
// What each draw came to (its place, its screen triangles, the order) is kept per camera and used
// again the next frame while its mesh, matrix, material settings, lights and the camera stay the same.
//
// Headless, pictures are made only where something needs them: cameras with a render texture always
// draw; the screen is drawn when a window is attached or when screen pixels were asked for.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/geometry.hpp"
#include "engine/object/refilled_list.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/raster_target.hpp"
#include "engine/scene/system.hpp"

namespace engine {

class Camera;
class Light;
class MaskBaker;
class Renderer;

// A growable array that keeps its storage between frames and does not fill what it hands out, so a
// batch is written once per frame rather than cleared and then written.
template <class T>
class FrameBuffer {
public:
    T* data() { return _store.data(); }
    const T* data() const { return _store.data(); }
    size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    void clear() { _size = 0; }
    // Room for `n` more elements at the end; the caller writes them all.
    T* Grow(size_t n) {
        if (_size + n > _store.size()) _store.resize(std::max(_size + n, _store.size() * 2));
        T* out = _store.data() + _size;
        _size += n;
        return out;
    }
    void push_back(const T& v) { *Grow(1) = v; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + _size; }

private:
    std::vector<T> _store;
    size_t _size = 0;
};
class RenderTexture;
class TextRasterizer;
class World;

// One thing drawn in the last rendered frame.
struct DrawRecord {
    std::string source;          // the renderer's object name, "DrawMesh", "ScreenQuad" or "Text"
    const Mesh* mesh = nullptr;  // null for screen quads and text
    // What drew it, to tell draws apart; the list does not keep it alive past its owner.
    const Material* material = nullptr;
    int layer = 0;
    const Camera* camera = nullptr;  // null for screen-space draws
    int renderQueue = 0;
    float depth = 0;  // distance in front of the camera; the depth order for screen draws
    int triangles = 0;
    bool direct = false;  // a direct draw rather than a renderer

    // Back to a fresh record, keeping the room of its name.
    void Reset();
};

// Text placement in screen space: `position` is the bottom-left corner of the text's box.
struct TextStyle {
    float pixelSize = 24.0f;
    Color color = Color::white();
    int depth = 0;
    bool clipped = false;  // when set, only the part inside `clip` (screen pixels) shows
    Rect clip;
};

class Graphics final : public System {
public:
    explicit Graphics(World& world);
    ~Graphics() override;
    int order() const override { return 100; }
    void OnRender() override;

    // --- direct drawing, for this frame only ----------------------------------------------------
    // Drawn by every camera whose culling mask holds `layer` (or only by `camera` when given).
    void DrawMesh(std::shared_ptr<const Mesh> mesh, const Matrix4x4& matrix,
                  std::shared_ptr<Material> material, int layer = 0, Camera* camera = nullptr);

    // --- screen space (pixels, origin bottom left), over every camera, lower depth first ---------
    void DrawScreenQuad(const Rect& rect, const Color& color, std::shared_ptr<Texture> texture = nullptr,
                        const Rect& uv = Rect(0, 0, 1, 1), int depth = 0);
    // `toScreen` maps the mesh's coordinates to screen pixels.
    void DrawScreenMesh(std::shared_ptr<const Mesh> mesh, const Matrix4x4& toScreen,
                        std::shared_ptr<Material> material, int depth = 0);
    // Lines split at '\n', left-aligned.
    void DrawText(std::string_view text, const Vector2& position, const TextStyle& style = {});
    Vector2 MeasureText(std::string_view text, float pixelSize);

    // --- the screen -----------------------------------------------------------------------------
    int screenWidth() const { return _screenWidth; }
    int screenHeight() const { return _screenHeight; }
    float dpi() const { return _dpi; }
    void SetScreenSize(int width, int height);
    void SetDpi(float dpi) { _dpi = dpi; }
    // Draws the screen headless from now on (screenshots, tests), and keeps a window's frames for
    // reading back; off again with false.
    void SetCaptureScreen(bool capture) { _captureScreen = capture; }
    // The last drawn (or, in a window, last kept) screen, bottom row first; false when there is none.
    bool ReadScreenPixels(std::vector<Color32>& out) const;
    bool SaveScreenshot(const std::string& path) const;
    // Draws into a window from now on (null: back to headless).
    void AttachWindow(std::unique_ptr<RasterTarget> target);
    std::string fontPath;

    // --- what was drawn ---------------------------------------------------------------------------
    const RefilledList<DrawRecord>& drawList() const { return _drawList; }
    // Back-end draw calls in the last frame: one per batch of consecutive triangles sharing a material
    // (solid geometry: sharing a texture and a blend mode).
    int batchCount() const { return _batchCount; }
    int triangleCount() const { return _triangleCount; }

    // --- registry (renderers and cameras call these when enabled and disabled) --------------------
    void Register(Renderer* r);
    void Unregister(Renderer* r);
    void Register(Camera* c);
    void Unregister(Camera* c);
    void Register(Light* l);
    void Unregister(Light* l);
    const std::vector<Camera*>& cameras() const { return _cameras; }

    std::shared_ptr<RenderTexture> activeRenderTexture;

    // --- the frame, in stages (public for the benchmark) -------------------------------------------
    // Starts a new draw list.
    void BeginFrame();
    // Culls, sorts and batches what `camera` sees into the prepared batches, for a target of the given size.
    void PrepareCamera(Camera& camera, int width, int height, bool makeTriangles);
    // Lets the frame's draw requests go: they are made again each frame.
    void EndFrame();
    struct Batch {
        const Material* material = nullptr;
        const Texture* texture = nullptr;
        BlendMode blend = BlendMode::Opaque;
        FrameBuffer<ScreenVertex> vertices;
        FrameBuffer<int> indices;
        FrameBuffer<float> depths;  // one per vertex for solid geometry, else empty
        Rect screen;                // pixels covered (back-end orientation)
        // A draw alone in its batch lends it the screen triangles kept for it rather than copying
        // them (a stroke being drawn has hundreds of thousands); these are the arrays to draw.
        const FrameBuffer<ScreenVertex>* lentVertices = nullptr;
        const FrameBuffer<int>* lentIndices = nullptr;
        const FrameBuffer<ScreenVertex>& drawnVertices() const {
            return lentVertices ? *lentVertices : vertices;
        }
        const FrameBuffer<int>& drawnIndices() const { return lentIndices ? *lentIndices : indices; }
    };
    const std::vector<Batch>& preparedBatches() const { return _batches; }
    int preparedBatchCount() const { return _batchUsed; }
    void DrawPrepared(RasterTarget& target);

private:
    // A draw handed in this frame: a mesh, or on the screen a plain quad (no mesh), the interface's
    // hundreds each frame. The renderer's own materials are kept by the renderer, so those draws
    // hold no count on them.
    struct Direct {
        // Made in place thousands of times a frame: its own constructor spares clearing the whole
        // record first, and leaves the matrix for the one who adds the draw to set.
        Direct() {}
        const Mesh* mesh = nullptr;  // null for a quad
        Material* material = nullptr;
        std::shared_ptr<const Mesh> meshRef;
        std::shared_ptr<Material> materialRef;  // empty for the renderer's own materials
        std::shared_ptr<Texture> texture;
        Matrix4x4 matrix;
        Rect rect, uv;  // a quad's screen pixels and texture coordinates
        Color color;    // a quad's tint
        int layer = 0;
        Camera* camera = nullptr;
        int depth = 0;
        const char* source = nullptr;
    };
    struct Item;
    struct Solid;
    struct Kept;
    struct Picture;
    struct CameraKept;
    void RenderCamera(Camera& camera, RasterTarget* target);
    void RenderScreenOverlay(RasterTarget* target);
    // Counts the prepared batches as drawn: a picture kept as it was still shows them.
    void CountPrepared();
    // Orders the gathered items into `_order`; the last order again when the keys are the same.
    void SortItems(CameraKept& kept);
    // The camera's record of what its draws came to, found (or made) for this frame; one whose view,
    // projection or target size changed keeps nothing.
    CameraKept& KeptFor(const Camera& camera, const Matrix4x4& viewProjection, const Matrix4x4& view,
                        int width, int height);
    void AddToBatches(const Item& item, const Matrix4x4& viewProjection, int width, int height);
    // The screen triangles of `item` (with depths for solid geometry), kept from the last frame when
    // nothing they come from changed, else made again.
    const Kept& Projected(const Item& item, const Matrix4x4& viewProjection, int width, int height,
                          bool withDepths);
    // Screen vertices and triangles of `item` appended to the given arrays, back faces dropped and,
    // when `needsClip` (its box reaches behind the near plane), cut at the near plane; depths too
    // when asked for. `tint` is what the lights make of its colours. From vertex `fromVertex` and
    // triangle index `fromIndex` on only (a mesh that grew, without clipping): the arrays already
    // hold what came before.
    void Project(const Item& item, const Matrix4x4& mvp, int width, int height, const Vector3& tint,
                 bool needsClip, FrameBuffer<ScreenVertex>& vertices, FrameBuffer<int>& indices,
                 FrameBuffer<float>* depths, size_t fromVertex = 0, size_t fromIndex = 0);
    // The new tail of a kept record whose mesh only grew; false when it must be made afresh.
    bool Extend(const Item& item, const Matrix4x4& mvp, int width, int height, Kept& k);
    // How the point lights in range scale the colours of `item`.
    Vector3 LightTint(const Item& item) const;
    // Splits the first `count` items of the order (solid geometry) into groups of overlapping depth.
    void GroupSolids(size_t count);
    // An item alone in its depths, drawn whole.
    void AddSolid(const Item& item, const Matrix4x4& viewProjection, int width, int height);
    // Items `first` to `end` of the order, of overlapping depths: their triangles sorted far to near
    // together.
    void AddSolidGroup(size_t first, size_t end, const Matrix4x4& viewProjection, int width, int height);
    Batch& NewBatch(const Item& item);
    // A batch drawing what a draw lent it takes a copy of its own, before another draw joins it or
    // the records it borrows from go away.
    static void OwnArrays(Batch& batch);
    // The batch `item` joins over `rect`: the newest one of its kind (its material and `texture`; for
    // `solid` geometry its texture and blend alone), unless a batch after it overlaps the rectangle
    // or it lies too far back; else a new one.
    Batch& BatchFor(const Item& item, const Texture* texture, const Rect& rect, bool solid);
    // Keeps a batch's screen rectangle and its copy for the overlap tests alike.
    void Widen(int batch, const Rect& rect);
    RasterTarget* ScreenTarget();

    World& _world;
    std::vector<Renderer*> _renderers;
    std::vector<Camera*> _cameras;
    std::vector<Light*> _lights;
    std::unique_ptr<Solid> _solid;
    std::unique_ptr<MaskBaker> _masks;
    std::vector<Direct> _direct;
    std::vector<Direct> _screen;
    RefilledList<DrawRecord> _drawList;
    std::vector<Item> _items;
    std::vector<std::unique_ptr<CameraKept>> _kept;
    CameraKept* _preparing = nullptr;  // the camera's record while it is prepared
    // Render queue, sorting order and depth packed so that one integer comparison orders them
    // (see PrepareCamera), with the item's index to break ties.
    struct SortKey {
        uint64_t key;
        uint32_t index;
        uint32_t kept;  // the item's record, to fetch it ahead of time
    };
    std::vector<SortKey> _order;
    // Each batch's screen rectangle as its edges, side by side, for the overlap tests of BatchFor;
    // the far edges negated, so that all four tests ask "less than".
    struct Edges {
        float x0, negX1, y0, negY1;
    };
    std::vector<Edges> _batchEdges;
    struct BatchKinds;
    std::unique_ptr<BatchKinds> _kinds;
    std::vector<Batch> _batches;
    int _batchUsed = 0;
    int _batchCount = 0;
    int _triangleCount = 0;
    int _screenWidth = 1280, _screenHeight = 720;
    float _dpi = 96.0f;
    bool _captureScreen = false;
    bool _screenDrawn = false;
    std::vector<Color32> _windowPixels;
    int _windowPixelsWidth = 0;
    std::unique_ptr<RasterTarget> _window;
    std::unique_ptr<RasterTarget> _offscreen;
    std::unique_ptr<TextRasterizer> _text;
    std::shared_ptr<Material> _quadMaterial, _textMaterial;
    static void AddMeshDraw(std::vector<Direct>& list, std::shared_ptr<const Mesh> mesh,
                            std::shared_ptr<Material> material, const Matrix4x4& matrix, int layer,
                            Camera* camera, int depth, const char* source);
    void AddScreenQuad(const Rect& r, const Rect& uv, const Color& color, Material* material,
                       std::shared_ptr<Texture> texture, int depth, const char* source);
};

// Screen facts of the running world.
namespace Screen {
int width();
int height();
float dpi();
}  // namespace Screen

}  // namespace engine
