/*
 * Draws world text as one textured quad. GetGeometry calls size, which calls Rebuild, so text and
 * fontSize may change at any time and the picture catches up on the next call. Rebuild renders
 * each line through the rasterizer and pastes it into one texture, which textureOverride then
 * hands out as it stands. characterSize and color affect just the quad, so changing them costs no
 * new picture.
 */
#include "engine/render/text_mesh.hpp"

#include <algorithm>

#include "engine/object/transform.hpp"
#include "engine/render/text_rasterizer.hpp"
#include "engine/render/texture.hpp"

namespace engine {

// The copy takes the settings alone; it makes its own rasterizer, picture and quad when first
// asked for them.
TextMesh::TextMesh(const TextMesh& other)
    : Renderer(other),
      text(other.text),
      color(other.color),
      characterSize(other.characterSize),
      fontSize(other.fontSize) {}

TextMesh::TextMesh() = default;
TextMesh::~TextMesh() = default;

void TextMesh::OnCreate() {
    if (sharedMaterials().empty()) SetSharedMaterial(Material::Create("Engine/Text"));
}

void TextMesh::Rebuild() {
    const int size = std::max(1, fontSize);
    // Non-empty text without a picture means the last attempt came to nothing, so it is tried
    // again on each call.
    if (text == _builtText && size == _builtSize && (_image || text.empty())) return;
    _builtText = text;
    _builtSize = size;
    _image = nullptr;
    if (text.empty()) return;
    if (!_rasterizer) _rasterizer = std::make_unique<TextRasterizer>();
    // Several lines become one picture, each line centred.
    const Vector2 box = _rasterizer->Measure(text, size);
    const int width = static_cast<int>(box.x), height = static_cast<int>(box.y);
    if (width <= 0 || height <= 0) return;
    auto image = std::make_shared<Texture2D>(width, height);
    std::vector<Color32> pixels(static_cast<size_t>(width) * height, Color32{255, 255, 255, 0});
    const int skip = _rasterizer->lineHeight(size);
    size_t start = 0;
    for (int row = 0; start <= text.size(); ++row) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (auto line = _rasterizer->RenderLine(std::string_view(text).substr(start, end - start), size)) {
            const std::vector<Color32> src = line->GetPixels32();
            const int x0 = (width - line->width()) / 2;
            // With two lines and a skip of 38 the picture is 76 high: row 0 starts at y 38, row 1
            // at y 0.
            const int y0 = height - (row + 1) * skip;  // rows from the top; pictures start at the bottom
            for (int y = 0; y < line->height(); ++y) {
                for (int x = 0; x < line->width(); ++x) {
                    const int tx = x0 + x, ty = y0 + y;
                    if (tx < 0 || ty < 0 || tx >= width || ty >= height) continue;
                    pixels[static_cast<size_t>(ty) * width + tx] =
                        src[static_cast<size_t>(y) * line->width() + x];
                }
            }
        }
        // After the last line this passes text.size() and ends the loop. A trailing newline still
        // yields an empty last row, as it does in Measure.
        start = end + 1;
    }
    image->SetPixels32(pixels);
    image->Apply();
    _image = std::move(image);
}

Vector2 TextMesh::size() {
    Rebuild();
    if (!_image) return Vector2(0.0f);
    // With characterSize 1 and fontSize 32, a picture 64 pixels wide spans 2 units.
    const float unit = characterSize / static_cast<float>(std::max(1, fontSize));
    return {static_cast<float>(_image->width()) * unit, static_cast<float>(_image->height()) * unit};
}

const Mesh* TextMesh::GetGeometry(const Camera*, Matrix4x4& matrix) {
    const Vector2 s = size();
    if (!_image) return nullptr;
    if (_quad.vertexCount() != 4) {
        _quad.name = "Text";
        _quad.SetVertices(std::vector<Vector3>(4));
        _quad.SetTriangles({0, 1, 2, 2, 1, 3});
        _quad.SetUV({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    }
    auto& v = _quad.editVertices();
    v[0] = {-s.x / 2, -s.y / 2, 0};
    v[1] = {s.x / 2, -s.y / 2, 0};
    v[2] = {-s.x / 2, s.y / 2, 0};
    v[3] = {s.x / 2, s.y / 2, 0};
    _quad.SetColors(std::vector<Color>(4, color));
    _quad.RecalculateBounds();
    matrix = transform().localToWorldMatrix();
    return &_quad;
}

const Texture* TextMesh::textureOverride() const { return _image.get(); }

}  // namespace engine
