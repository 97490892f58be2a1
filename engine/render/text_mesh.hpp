#pragma once
// Text standing in the world (a sign, a placeholder word), drawn as one quad facing the object's -Z
// like a sprite, centred on the object. A line is `characterSize` world units per `fontSize` pixels
// of its picture, so fontSize sets the sharpness and characterSize the size.
#include <memory>
#include <string>

#include "engine/math/color.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

class TextRasterizer;
class Texture2D;

class TextMesh final : public Renderer {
public:
    std::string text;
    Color color = Color::white();
    float characterSize = 1;
    int fontSize = 32;

    static void DescribeFields(Fields<TextMesh> f) {
        f.add("text", &TextMesh::text)
            .add("color", &TextMesh::color)
            .add("characterSize", &TextMesh::characterSize, 0.0f, 1000.0f)
            .add("fontSize", &TextMesh::fontSize, 1, 512);
    }

    TextMesh();
    TextMesh(const TextMesh& other);
    ~TextMesh() override;

    void OnCreate() override;
    const Mesh* GetGeometry(const Camera* camera, Matrix4x4& matrix) override;
    const Texture* textureOverride() const override;
    // Size of the text's quad in the object's units (zero for empty text).
    Vector2 size();

private:
    void Rebuild();

    std::unique_ptr<TextRasterizer> _rasterizer;
    std::shared_ptr<Texture2D> _image;
    std::string _builtText;
    int _builtSize = 0;
    Mesh _quad;
};

}  // namespace engine
