/*
 * Collects quads and text lines in `_screen`, then turns them into batches laid over the target.
 * DrawScreenQuad and DrawText both queue through AddScreenQuad, and nothing is rasterized until
 * RenderScreenOverlay orders the queue by depth, records each entry in the draw list and builds
 * the batches. ScreenTarget picks the surface, either the window or an offscreen buffer.
 * ReadScreenPixels and SaveScreenshot make the same choice when reading back, so they depend on a
 * frame having been drawn. Positions here have y pointing up, and it is flipped as vertices are
 * written.
 */
#include <algorithm>
#include <cmath>

#include "engine/object/log.hpp"
#include "engine/render/graphics_impl.hpp"
#include "engine/render/text_rasterizer.hpp"

namespace engine {

// The screen: quads, meshes and text over every camera, and what was drawn there read back.

void Graphics::AddScreenQuad(const Rect& r, const Rect& uv, const Color& color, Material* material,
                             std::shared_ptr<Texture> texture, int depth, const char* source) {
    // A null mesh marks the entry as a quad, so its rect and uv are used and its matrix is not.
    // The material is held as a bare pointer and must outlive the queue; the texture is owned by
    // the entry, which keeps a freshly rendered text line alive until it is drawn.
    Direct& d = _screen.emplace_back();
    d.mesh = nullptr;
    d.material = material;
    d.matrix = Matrix4x4(0.0f);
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
    // One material serves every such quad, since batches join only on the same material pointer.
    if (!_quadMaterial) _quadMaterial = std::make_shared<Material>(shader);
    AddScreenQuad(rect, uv, color, _quadMaterial.get(), std::move(texture), depth, "ScreenQuad");
}

void Graphics::DrawText(std::string_view text, const Vector2& position, const TextStyle& style) {
    if (text.empty()) return;
    if (!_text) _text = std::make_unique<TextRasterizer>(fontPath);
    // Rounds to whole pixels with a floor of one: 13.6 becomes 14, and 0.2 becomes 1 rather than
    // 0.
    int size = std::max(1, static_cast<int>(std::lround(style.pixelSize)));
    int skip = _text->lineHeight(size);
    int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (!_textMaterial) _textMaterial = std::make_shared<Material>(Shader::Find("Engine/Text"));
    size_t start = 0;
    for (int i = 0; i < lines; ++i) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        auto image = _text->RenderLine(text.substr(start, end - start), size);
        // After the last line this may point one past the end, but the loop count, newlines plus
        // one, stops before it is used.
        start = end + 1;
        // A line without an image draws nothing yet keeps its row, because y comes from the line
        // number.
        if (!image) continue;
        image->filterMode = FilterMode::Point;
        // `position` is the bottom left of the last line. With three lines and a skip of 20, the
        // offsets are 40, 20 and 0.
        float y = position.y + static_cast<float>((lines - 1 - i) * skip);
        Rect r(position.x, y, static_cast<float>(image->width()), static_cast<float>(image->height()));
        Rect uv(0, 0, 1, 1);
        if (style.clipped && !ClipToWindow(r, uv, style.clip)) continue;
        AddScreenQuad(r, uv, style.color, _textMaterial.get(), std::move(image), style.depth, "Text");
    }
}

Vector2 Graphics::MeasureText(std::string_view text, float pixelSize) {
    if (!_text) _text = std::make_unique<TextRasterizer>(fontPath);
    // Rounds the size exactly as DrawText does, so the measure fits what is drawn.
    return _text->Measure(text, std::max(1, static_cast<int>(std::lround(pixelSize))));
}

RasterTarget* Graphics::ScreenTarget() {
    if (_window) {
        if (_window->width() != _screenWidth || _window->height() != _screenHeight) {
            SetScreenSize(_window->width(), _window->height());
        }
        return _window.get();
    }
    if (!_captureScreen) return nullptr;
    // A change of size replaces the buffer, so a pointer returned earlier must not be kept across
    // it.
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
    // The window's size may have changed since its pixels were kept, so the height comes from
    // them: 480000 pixels at width 800 give 600 rows.
    Texture2D image(
        _window ? _windowPixelsWidth : _offscreen->width(),
        _window ? static_cast<int>(px.size()) / std::max(1, _windowPixelsWidth) : _offscreen->height());
    image.SetPixels32(px);
    if (!WritePNGFile(path, image.EncodeToPNG())) return false;
    Log::Info("Screenshot written to " + path);
    return true;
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
        // Bit 0 picks left or right, bit 1 bottom or top: corner 2 gives i = 0, j = 1, the top
        // left.
        const int i = corner & 1, j = corner >> 1;
        const Vector2 t = Vector2(us[i], vs[j]) * scale + offset;
        b.vertices.push_back({{xs[i], screenHeight - ys[j]}, c, {t.x, 1.0f - t.y}});
    }
    // Indices count from the batch's earlier vertices; the two triangles share the edge between
    // corners 1 and 2.
    for (int i : {0, 1, 2, 2, 1, 3}) b.indices.push_back(first + i);
}
}  // namespace

void Graphics::RenderScreenOverlay(RasterTarget* target) {
    // The interface submits in depth order already; a sort would still move every draw through a buffer.
    auto byDepth = [](const Direct& a, const Direct& b) { return a.depth < b.depth; };
    if (!std::is_sorted(_screen.begin(), _screen.end(), byDepth)) {
        // Stable, so draws of equal depth keep their order of submission and the later one lands
        // on top.
        std::stable_sort(_screen.begin(), _screen.end(), byDepth);
    }
    // Recording comes before the target check, so the draw list is filled even when there is
    // nothing to draw into.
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
        // Dropping a texture the shader does not sample lets draws that differ only in it share a
        // batch.
        if (shader.shading != ShadingMode::Textured) tex = nullptr;
        // Only the newest batch may be joined, as overlays must keep their order: materials A, B,
        // A make three batches, or the last A would slip under B.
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
        // Colours and uvs count only when there is one per vertex; otherwise the material's colour
        // stands alone and the uv is zero.
        const bool vc = mesh.colors().size() == mesh.vertices().size();
        const bool uvs = mesh.uv().size() == mesh.vertices().size();
        const int base0 = static_cast<int>(b->vertices.size());
        for (size_t i = 0; i < mesh.vertices().size(); ++i) {
            // The matrix leads straight to screen pixels: there is no division by w and no near
            // plane cut, unlike the cameras' projection.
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

}  // namespace engine
