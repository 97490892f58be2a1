#pragma once
// Components that only the content needs, for the interface's scene and template files: the atlases
// whose pictures are painted in code, the render texture a picture camera draws into, and the
// letterbox's overlay that follows its animator.
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/anim/tween_color.hpp"
#include "engine/object/component.hpp"
#include "engine/ui/ui_sprite.hpp"

namespace content {

// The atlas of the interface's small pictures (hearts, tool buttons, the puzzle piece). Its pictures
// are painted once a world, when the first interface that shows them is created.
class InterfaceAtlas : public engine::UIAtlas {
public:
    void OnCreate() override;
};

// The puzzle board's picture cut into its pieces.
class PuzzleAtlas : public engine::UIAtlas {
public:
    void OnCreate() override;
};

// Points the camera on its object at the render texture kept under `path` (made `width` x `height`
// the first time it is asked for), so a picture on a menu shows what the camera sees.
class RenderTextureTarget : public engine::Component {
public:
    std::string path;
    int width = 256;
    int height = 256;

    static void DescribeFields(engine::Fields<RenderTextureTarget> f);
    void OnCreate() override;
};

// The letterbox's overlay follows the animator's "Overlay" flag, fading in and out on its tween.
class OverlayFade : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::TweenAlpha> fade;

    static void DescribeFields(engine::Fields<OverlayFade> f);
    void OnFrame() override;

private:
    bool _black = false;
};

}  // namespace content
