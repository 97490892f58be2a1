/*
 * Builds the speech bubble as a small tree of UI objects and registers it as a template with its
 * two ink pictures. The root carries the world canvas, the panel, the billboard and the
 * game::SpeechBubble; below it a container holds the bubble sprite, and that sprite holds the tail
 * and the text. Two tweens on the container open the bubble, and the end of the scale tween and a
 * click on the sprite are both passed to the SpeechBubble. The same build function serves the
 * template and a bubble hung directly on a figure.
 */
#include "content/templates/speech_bubble_template.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "content/pictures/ink_picture.hpp"
#include "content/pictures/picture_files.hpp"
#include "engine/anim/animation_curve.hpp"
#include "engine/anim/tween_position.hpp"
#include "engine/anim/tween_scale.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_hit_box.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_panel.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_world_canvas.hpp"
#include "game/actors/speech/speech_bubble.hpp"
#include "game/fx/constraints/billboard.hpp"

namespace content {

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

constexpr const char* kBubbleTexture = "Textures/SpeechBubble";
constexpr const char* kTailTexture = "Textures/SpeechBubbleTail";
constexpr int kBubblePicture = 256;
constexpr float kBubbleBorder = 80;  // pixels of the picture each side keeps unstretched
constexpr int kTailPicture = 128;
constexpr int kBubbleWidth = 470;
// Must stay above twice kBubbleBorder: the two borders take 160 of the 190, which leaves 30 to
// stretch. At kCanvasScale the bubble is about 7.5 by 3 units.
constexpr int kBubbleHeight = 190;
constexpr int kTailHeight = 70;
// World units per virtual pixel: at the levels' camera distance the text shows well above 18 pixels.
constexpr float kCanvasScale = 0.016f;
const Color kPaper{0.99f, 0.97f, 0.9f, 1.0f};
const Color kTextInk{0.13f, 0.12f, 0.16f, 1.0f};

void RegisterPictures(engine::World& world) {
    // The tail's top reaches into the bubble, so its paper hides the outline where the two meet.
    world.resources().Register<engine::Texture2D>(
        kBubbleTexture, PaintInk(ReadPicture("bubble/bubble", game::DrawingType::Stickman), kBubblePicture));
    world.resources().Register<engine::Texture2D>(
        kTailTexture, PaintInk(ReadPicture("bubble/tail", game::DrawingType::Stickman), kTailPicture));
}

// The new object joins the parent's scene, and `at` is in the parent's own units: virtual pixels
// below the canvas root, but the figure's units for the root itself.
engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name, Vector2 at) {
    engine::SceneObject& o = parent.world().CreateObject(name, parent.scene());
    o.transform().SetParent(&parent.transform(), false);
    o.transform().SetLocalPosition({at.x, at.y, 0});
    return o;
}

// Makes an atlas with one sprite, "Picture", that covers the whole square texture. It sits on a
// child of its own, and the sprites keep its address, so it has to live as long as they do.
engine::UIAtlas& Atlas(engine::SceneObject& parent, const char* name, const char* texture, int size,
                       float border) {
    return Child(parent, name, {0, 0}).AddWith<engine::UIAtlas>([&](engine::UIAtlas& atlas) {
        atlas.texture = texture;
        const auto s = static_cast<float>(size);
        atlas.sprites.push_back({"Picture", engine::Rect(0, 0, s, s), engine::Vector4(border)});
    });
}

// A quick grow past full size and back, as a pop.
engine::AnimationCurve Pop() { return engine::AnimationCurve::Polyline({{0, 0}, {0.7f, 1.08f}, {1, 1}}); }

}  // namespace

void BuildSpeechBubble(engine::SceneObject& root) {
    root.transform().SetLocalScale(Vector3(kCanvasScale));
    root.Add<engine::UIWorldCanvas>();
    root.AddWith<engine::UIPanel>([](engine::UIPanel& panel) { panel.depth = 40; });
    root.AddWith<game::Billboard>([](game::Billboard& billboard) {
        billboard.forceUpdate = true;
        billboard.renderTime = 0;
    });
    engine::UIAtlas& bubbleAtlas = Atlas(root, "BubbleAtlas", kBubbleTexture, kBubblePicture, kBubbleBorder);
    engine::UIAtlas& tailAtlas = Atlas(root, "TailAtlas", kTailTexture, kTailPicture, 0);

    // The container grows out of the tail's tip.
    engine::SceneObject& container = Child(root, "SpriteContainer", {0, 0});
    // The box spans bubble and tail, 190 + 70 = 260, with its pivot at the bottom, so a scale from
    // zero grows upward from the tail's tip.
    auto& containerWidget = container.AddWith<engine::UIWidget>([](engine::UIWidget& w) {
        w.width = kBubbleWidth;
        w.height = kBubbleHeight + kTailHeight;
        w.pivot = engine::UIPivot::Bottom;
    });
    // Pop passes full size at 1.08 after 70% of the time, about 0.175 of the 0.25, then settles at
    // 1. The reference is kept for the callback wired at the end.
    auto& scale = container.AddWith<engine::TweenScale>([&](engine::TweenScale& tween) {
        tween.from = Vector3(0.0f);
        tween.to = Vector3(1.0f);
        tween.duration = 0.25f;
        tween.curve = Pop();
        tween.ignoreTimeScale = false;
    });
    // Runs for the same time as the scale, so the rise and the growth end together, at the zero
    // position the container was created with.
    container.AddWith<engine::TweenPosition>([](engine::TweenPosition& tween) {
        tween.from = Vector3(0, -40, 0);
        tween.to = Vector3(0.0f);
        tween.duration = 0.25f;
        tween.ignoreTimeScale = false;
    });

    // The drift moves the bubble sideways on a line through its middle, above the tail.
    engine::SceneObject& lift = Child(container, "Lift", {0, kTailHeight + kBubbleHeight / 2.0f - 12});
    engine::SceneObject& shape = Child(lift, "Bubble", {0, 0});
    auto& sprite = shape.AddWith<engine::UISprite>([&](engine::UISprite& s) {
        s.atlas = &bubbleAtlas;
        s.spriteName = "Picture";
        s.type = engine::UISpriteType::Sliced;
        s.width = kBubbleWidth;
        s.height = kBubbleHeight;
        s.depth = 1;
    });
    shape.Add<engine::UIHitBox>();
    // White leaves the sprite's colours as they are, so the paper doesn't change tint under the
    // pointer.
    auto& button = shape.AddWith<engine::UIButton>([&](engine::UIButton& b) {
        b.hover = Color::white();
        b.pressed = Color::white();
    });
    // The centre lies 95 + 35 - 14 = 116 below the bubble's centre. With Lift at 153, that puts it
    // 37 above the container's origin, and its height of 86 reaches up to 80, past the bubble's
    // lower edge at 58. Its depth is above the bubble's so that it covers the outline there.
    Child(shape, "Tail", {0, -kBubbleHeight / 2.0f - kTailHeight / 2.0f + 14})
        .AddWith<engine::UISprite>([&](engine::UISprite& s) {
            s.atlas = &tailAtlas;
            s.spriteName = "Picture";
            s.width = 64;
            s.height = kTailHeight + 16;
            s.depth = 2;
        });
    // The label is 400 by 140 inside 470 by 190, which keeps the words off the outline, and longer
    // text shrinks to fit that box.
    Child(shape, "Text", {0, -4}).AddWith<engine::UILabel>([](engine::UILabel& label) {
        label.width = kBubbleWidth - 70;
        label.height = kBubbleHeight - 50;
        label.fontSize = 36;
        label.alignment = engine::UILabelAlignment::Center;
        label.overflow = engine::UILabelOverflow::ShrinkContent;
        label.depth = 3;
        label.SetColor(kTextInk);
    });

    // Last, so that on a figure already in play the bubble finds its parts when it starts.
    auto& speech = root.AddWith<game::SpeechBubble>([&](game::SpeechBubble& b) {
        b.spriteContainer = &containerWidget;
        b.bubble = &sprite;
    });
    // The calls name their methods as strings and hold the address of `speech`, so they can be
    // wired only once it exists, and renaming either method means changing it here too.
    scale.onFinished.calls.push_back({&speech, "OnTweenFinished", {}});
    button.onClick.calls.push_back({&speech, "OnClick", {}});
}

void RegisterSpeechBubbleTemplate(engine::World& world) {
    RegisterPictures(world);
    world.resources().RegisterTemplate(kSpeechBubblePath, BuildSpeechBubble);
}

engine::SceneObject& AddSpeechBubble(engine::SceneObject& figure) {
    engine::SceneObject& bubble = Child(figure, "SpeechBubble", {0, kSpeechBubbleHeight});
    // An instance of the template, so a scene written with it names the template.
    bubble.templatePath = kSpeechBubblePath;
    // Sets only the root's scale, so the height given to Child above is kept.
    BuildSpeechBubble(bubble);
    return bubble;
}

}  // namespace content
