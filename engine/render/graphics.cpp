/*
 * Holds the drawing system's lists and runs each frame from them. Renderers, cameras and lights
 * are registered once, while draw requests pile up in `_direct` and `_screen` until OnRender uses
 * them. It takes the cameras in depth order, lays the screen overlay on top and then empties both
 * request lists. Cameras with a render texture draw into that; the others share one screen target,
 * which may be null. The free functions at the end reach the Graphics of the current world, or do
 * without when none is running.
 */
#include <algorithm>

#include "engine/object/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics_impl.hpp"
#include "engine/render/mask_baker.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/text_rasterizer.hpp"
#include "engine/scene/world.hpp"

namespace engine {

Graphics::Graphics(World& world)
    : fontPath(kDefaultFontPath),
      _world(world),
      _solid(std::make_unique<Solid>()),
      _masks(std::make_unique<MaskBaker>()),
      _kinds(std::make_unique<BatchKinds>()) {}
// Defined here because the header only forward-declares types held by unique_ptr, and deleting
// them needs their full definitions.
Graphics::~Graphics() = default;

// A second registration is ignored, or the renderer would be drawn twice. The list's order matters
// too: PrepareCamera gathers in it, and draws that tie in queue, sorting order and depth keep it.
void Graphics::Register(Renderer* r) {
    if (std::find(_renderers.begin(), _renderers.end(), r) == _renderers.end()) _renderers.push_back(r);
}
void Graphics::Unregister(Renderer* r) { std::erase(_renderers, r); }
void Graphics::Register(Camera* c) {
    if (std::find(_cameras.begin(), _cameras.end(), c) == _cameras.end()) _cameras.push_back(c);
}
void Graphics::Unregister(Camera* c) {
    std::erase(_cameras, c);
    // The prepared batches may be drawing from the records that go with it.
    for (int i = 0; i < _batchUsed; ++i) OwnArrays(_batches[static_cast<size_t>(i)]);
    // Has to follow the copying above: erasing a record frees the arrays a batch may have
    // borrowed.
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
    // The raw pointers are read before the moves below, which leave both arguments empty.
    d.mesh = mesh.get();
    d.material = material.get();
    d.meshRef = std::move(mesh);
    d.materialRef = std::move(material);
    d.matrix = matrix;
    d.layer = layer;
    d.camera = camera;
    d.depth = depth;
    // Only the pointer is stored, so the text must last until the frame is drawn; the callers here
    // pass string literals.
    d.source = source;
}

void Graphics::DrawMesh(std::shared_ptr<const Mesh> mesh, const Matrix4x4& matrix,
                        std::shared_ptr<Material> material, int layer, Camera* camera) {
    if (!mesh) {
        Log::Warning("DrawMesh: no mesh given; nothing drawn");
        return;
    }
    if (!material) material = std::make_shared<Material>();
    // The list shares ownership until EndFrame, so the caller may let go of the mesh and material
    // right after the call.
    AddMeshDraw(_direct, std::move(mesh), std::move(material), matrix, layer, camera, 0, "DrawMesh");
}

void Graphics::DrawScreenMesh(std::shared_ptr<const Mesh> mesh, const Matrix4x4& toScreen,
                              std::shared_ptr<Material> material, int depth) {
    if (!mesh) return;
    if (!material) material = std::make_shared<Material>(Shader::Find("Engine/Transparent"));
    AddMeshDraw(_screen, std::move(mesh), std::move(material), toScreen, 0, nullptr, depth, "ScreenMesh");
}

void Graphics::SetScreenSize(int width, int height) {
    // One bad side rejects the whole size: at 1280x720, a call with 0x600 leaves both values as
    // they were.
    if (width <= 0 || height <= 0) {
        Log::Warning("Screen size " + std::to_string(width) + "x" + std::to_string(height) + " ignored");
        return;
    }
    _screenWidth = width;
    _screenHeight = height;
}

void Graphics::AttachWindow(std::unique_ptr<RasterTarget> target) {
    _window = std::move(target);
    // With a null target the screen keeps the size it last had.
    if (_window) SetScreenSize(_window->width(), _window->height());
}

// ---- the frame ------------------------------------------------------------------------------------

void Graphics::BeginFrame() {
    _drawList.Clear();
    _batchCount = 0;
    _triangleCount = 0;
}

void Graphics::OnRender() {
    BeginFrame();
    // A copy is sorted, so `_cameras` stays in registration order. The stable sort then draws
    // equal depths in that order: depths 1, 0, 1 give the second camera, the first, the third.
    std::vector<Camera*> cams = _cameras;
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });

    // Depths hold for one frame: a camera that clears nothing still sees this frame's depths only.
    for (Camera* c : cams) {
        // Done in a pass of its own because cameras may share a texture: clearing inside the
        // drawing loop would wipe the depths an earlier camera had just left for a later one.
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
            // The first camera on the screen starts from black unless it clears to its own colour.
            // With a DepthOnly camera followed by a Nothing camera, black is laid down once,
            // before the first, and the second draws over its picture.
            if (screen && !screenCleared && c->clearFlags != CameraClearFlags::SolidColor) {
                screen->Clear({0, 0, 0, 255});
            }
            screenCleared = screenCleared || screen;
            // Called even with a null screen: the camera's draws are still culled, sorted and
            // listed, but no triangles are made.
            RenderCamera(*c, screen);
        }
    }
    // No camera drew to the screen, so it is blanked here, before the overlay goes on.
    if (screen && !screenCleared) screen->Clear({0, 0, 0, 255});
    RenderScreenOverlay(screen);
    if (screen) {
        _screenDrawn = true;
        // Pixels are copied only from a window, and only while capture is on.
        if (screen == _window.get() && _captureScreen) {
            screen->ReadPixels(_windowPixels);
            _windowPixelsWidth = screen->width();
        }
        screen->EndFrame();
    }
    EndFrame();
}

// Runs after the last use of the requests. A draw added later than this waits for the next frame's
// OnRender.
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
    // Looked up without assuming a Graphics exists, so the result is null without a world, without
    // a Graphics or with no active texture.
    Graphics* g = w ? w->findSystem<Graphics>() : nullptr;
    return g ? g->activeRenderTexture : nullptr;
}

namespace Screen {
int width() {
    World* w = World::current();
    // The fallbacks in these three functions equal the starting values of a new Graphics: 1280x720
    // at 96 dpi.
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
