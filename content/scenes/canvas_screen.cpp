#include "content/scenes/canvas_screen.hpp"

#include <string>

#include "content/scenes/scene_kit.hpp"
#include "engine/anim/tween_color.hpp"
#include "engine/anim/tween_position.hpp"
#include "engine/anim/tween_scale.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_anchor.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_center_on_child.hpp"
#include "engine/ui/ui_hit_box.hpp"
#include "engine/ui/ui_input.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_panel.hpp"
#include "engine/ui/ui_scroll_view.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_wrap_content.hpp"
#include "game/drawing/canvas/color_picker.hpp"
#include "game/drawing/canvas/draw_canvas.hpp"
#include "game/drawing/canvas/thickness_button.hpp"
#include "game/drawing/canvas/thickness_button_panel.hpp"
#include "game/drawing/canvas/ui_canvas_draw.hpp"
#include "game/drawing/canvas/ui_color_button.hpp"
#include "game/drawing/canvas/ui_draw_bar.hpp"
#include "game/drawing/canvas/ui_draw_controls.hpp"
#include "game/drawing/canvas/ui_name_drop_down.hpp"
#include "game/drawing/canvas/ui_name_field.hpp"
#include "game/drawing/canvas/ui_pencil_bar.hpp"
#include "game/drawing/drawing_manager.hpp"

namespace content {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int kSwatch = 64;
const Color kPaperWhite{0.98f, 0.97f, 0.93f, 1.0f};
const Color& kInk = kMenuInk;

void Bind(engine::SceneObject& object, engine::Component& target, const char* method) {
    object.Add<engine::UIHitBox>();
    object.AddWith<engine::UIButton>([&](engine::UIButton& b) {
        b.onClick.calls.push_back({&target, method, {}});
    });
}

engine::SceneObject& Button(engine::SceneObject& parent, const char* name, const char* text, Vector2 at,
                            engine::Component& target, const char* method) {
    auto& back = AddPanel(parent, name, at, 180, 64, Color(0.3f, 0.55f, 0.85f, 1.0f), 40);
    Bind(back.sceneObject(), target, method);
    AddLabel(back.sceneObject(), "Label", text, {0, 0}, 26).depth = 41;
    return back.sceneObject();
}

// Slides `object` from `hidden` (factor 0) to where it stands (factor 1), on real time.
engine::TweenPosition& Slide(engine::SceneObject& object, Vector3 hidden) {
    const Vector3 shown = object.transform().localPosition();
    object.transform().SetLocalPosition(hidden);
    auto& tween = object.AddWith<engine::TweenPosition>([&](engine::TweenPosition& t) {
        t.from = hidden;
        t.to = shown;
        t.duration = 0.25f;
    });
    tween.SetEnabled(false);
    return tween;
}

void BuildColorButton(engine::SceneObject& root) {
    root.AddWith<engine::UISprite>([](engine::UISprite& s) {
        s.width = kSwatch;
        s.height = kSwatch;
        s.depth = 30;
        s.SetColor(Color(1, 1, 1, 0.01f));
    });
    root.Add<engine::UIHitBox>();
    root.Add<engine::UIDragScrollView>();
    auto& colour = AddPanel(root, "Color", {0, 0}, kSwatch - 8, kSwatch - 8, Color::white(), 31);
    auto& hueling = AddPanel(root, "Hueling", {0, 0}, kSwatch - 20, kSwatch - 20, Color::white(), 31);
    hueling.spriteName = "Hueling";
    root.AddWith<game::UIColorButton>([&](game::UIColorButton& b) {
        b.colorSprite = &colour;
        b.huelingSprite = &hueling;
    });
}

}  // namespace

game::DrawingManager& AddDrawingCanvas(engine::Scene& scene, bool intro) {
    auto& cameraObject = scene.Create("Canvas Camera");
    cameraObject.tag = "CanvasCamera";
    cameraObject.transform().SetPosition({0, kCanvasY, -10});
    cameraObject.AddWith<engine::Camera>([](engine::Camera& c) {
        c.orthographic = true;
        c.orthographicSize = 5;
        c.depth = 5;
        c.backgroundColor = kPaperWhite;
    });

    auto& canvas = scene.Create("Canvas");
    canvas.transform().SetPosition({0, kCanvasY, 0});
    canvas.AddWith<engine::BoxCollider>([](engine::BoxCollider& box) {
        // The drawing area: the screen above the colour strip, a little behind the strokes.
        box.SetCenter({0, 0.6f, 0.5f});
        box.SetSize({17, 7.6f, 0.2f});
    });
    canvas.Add<game::DrawCanvas>();

    auto& manager = scene.Create("DrawingManager");
    return manager.AddWith<game::DrawingManager>([&](game::DrawingManager& m) { m.intro = intro; });
}

void AddCanvasScreen(engine::SceneObject& uiRoot) {
    engine::Scene& scene = *uiRoot.scene();

    // The panel around the canvas.
    auto& panel = scene.Create("CanvasDraw");
    panel.transform().SetParent(&uiRoot.transform(), false);
    auto& title = scene.Create("Title");
    title.transform().SetParent(&panel.transform(), false);
    AnchorTo(title, engine::UIAnchorSide::Top, {0, -40});
    auto& headerDraw = AddLabel(title, "Header Draw", "", {-22, 0}, 36);
    auto& headerA = AddLabel(title, "Header A", "", {0, 0}, 36);
    auto& headerDrawing = AddLabel(title, "Drawing", "", {22, 0}, 36);
    headerDraw.alignment = engine::UILabelAlignment::Right;
    headerDrawing.alignment = engine::UILabelAlignment::Left;
    for (engine::UILabel* l : {&headerDraw, &headerA, &headerDrawing}) {
        l->width = 400;
        l->pivot = l == &headerDraw      ? engine::UIPivot::Right
                   : l == &headerDrawing ? engine::UIPivot::Left
                                         : engine::UIPivot::Center;
        l->SetColor(kInk);
    }

    // The colour strip: a clipped scroll view whose content loops and centres the swatch it stops on.
    auto& strip = scene.Create("ColorStrip");
    strip.tag = "ColorPicker";
    strip.transform().SetParent(&panel.transform(), false);
    AnchorTo(strip, engine::UIAnchorSide::Bottom, {0, 60});
    strip.AddWith<engine::UIPanel>([](engine::UIPanel& p) {
        p.clipping = engine::UIClipping::SoftClip;
        p.baseClipRegion = engine::Vector4(0, 0, 1100, 90);
        p.depth = 5;
    });
    strip.Add<engine::UIScrollView>();
    // The middle marker stays put while the scroll view moves the strip under it.
    auto& middle = scene.Create("Center");
    middle.transform().SetParent(&panel.transform(), false);
    AnchorTo(middle, engine::UIAnchorSide::Bottom, {0, 60});
    auto& swatches = scene.Create("Swatches");
    swatches.tag = "ColorPicker";
    swatches.transform().SetParent(&strip.transform(), false);
    swatches.AddWith<engine::UIWrapContent>([](engine::UIWrapContent& w) { w.itemSize = kSwatch; });
    swatches.Add<engine::UICenterOnChild>();
    auto& hint = AddLabel(panel, "HuelingHint", " ", {0, -240}, 24);
    hint.SetColor(kInk);
    AnchorTo(hint.sceneObject(), engine::UIAnchorSide::Bottom, {0, 120});
    swatches.AddWith<game::ColorPicker>([&](game::ColorPicker& p) {
        p.colorButtonPrefab = kColorButtonPath;
        p.center = &middle.transform();
        p.huelingLabel = &hint;
    });

    // Thickness choices on the left.
    auto& thickness = scene.Create("Thickness");
    thickness.transform().SetParent(&panel.transform(), false);
    AnchorTo(thickness, engine::UIAnchorSide::Left, {60, 0});
    int row = 0;
    for (float t : {0.1f, 0.2f, 0.4f}) {
        auto& button = AddPanel(thickness, "Thickness " + std::to_string(row), {0, 120.0f - 120.0f * row}, 90,
                                90, Color(1, 1, 1, 0.9f), 20);
        auto& icon = AddPanel(button.sceneObject(), "Icon", {0, 0}, static_cast<int>(t * 150),
                              static_cast<int>(t * 150), kInk, 22);
        auto& selected =
            AddPanel(button.sceneObject(), "Selected", {0, 0}, 100, 100, Color(1, 0.8f, 0.2f, 0.6f), 21);
        selected.sceneObject().SetActive(false);
        auto& choice = button.sceneObject().AddWith<game::ThicknessButton>([&](game::ThicknessButton& b) {
            b.thickness = t;
            b.icon = &icon;
            b.selected = &selected.sceneObject();
        });
        Bind(button.sceneObject(), choice, "SetThickness");
        ++row;
    }
    thickness.Add<game::ThicknessButtonPanel>();

    auto& canvasDraw = panel.AddWith<game::UICanvasDraw>([&](game::UICanvasDraw& c) {
        c.headerDraw = &headerDraw;
        c.headerA = &headerA;
        c.headerDrawing = &headerDrawing;
    });
    auto& back = Button(panel, "Back", "Back", {-520, 300}, canvasDraw, "Back");
    auto& guide = Button(panel, "Guide", "Guide", {520, 300}, canvasDraw, "ToggleGuide");
    AnchorTo(back, engine::UIAnchorSide::TopLeft, {120, -60});
    AnchorTo(guide, engine::UIAnchorSide::TopRight, {-120, -60});
    canvasDraw.backButton = &back;
    canvasDraw.guideButton = &guide;
    // Hidden below the screen: farther down than the tallest interface (4:3 is 960 virtual pixels).
    Slide(panel, {0, -1400, 0});

    // The Done/Undo bar, on the right.
    auto& rightSide = AddAnchoredGroup(uiRoot, "RightSide", engine::UIAnchorSide::Right, {-100, 0});
    auto& controls = scene.Create("DrawControls");
    controls.transform().SetParent(&rightSide.transform(), false);
    auto& drawControls = controls.Add<game::UIDrawControls>();
    Button(controls, "Done", "Done", {0, 60}, drawControls, "Complete");
    Button(controls, "Undo", "Undo", {0, -40}, drawControls, "Undo");
    Slide(controls, {400, 0, 0});

    // The bar shown while a world item is drawn.
    auto& topSide = AddAnchoredGroup(uiRoot, "TopSide", engine::UIAnchorSide::Top, {0, -40});
    auto& drawBar = scene.Create("DrawBar");
    drawBar.transform().SetParent(&topSide.transform(), false);
    AddLabel(drawBar, "Label", "", {0, 0}, 30).SetColor(kInk);
    auto& backBox = AddPanel(drawBar, "Back", {-500, 0}, 120, 60, Color(0.3f, 0.55f, 0.85f, 1.0f), 40);
    backBox.sceneObject().Add<engine::UIHitBox>();
    backBox.sceneObject().Add<engine::UIButton>();
    Slide(drawBar, {0, 160, 0});
    drawBar.Add<game::UIDrawBar>();

    // The five world pencils, shown once collected.
    auto& bottomSide = AddAnchoredGroup(uiRoot, "BottomSide", engine::UIAnchorSide::Bottom, {0, 40});
    auto& pencils = scene.Create("PencilBar");
    pencils.transform().SetParent(&bottomSide.transform(), false);
    auto& pencilBar = pencils.Add<game::UIPencilBar>();
    engine::Ref<engine::SceneObject>* slots[] = {&pencilBar.leafPencil, &pencilBar.wirePencil,
                                                 &pencilBar.rainPencil, &pencilBar.eggPencil,
                                                 &pencilBar.icePencil};
    const char* names[] = {"Leaf", "Wire", "Rain", "Egg", "Ice"};
    for (int i = 0; i < 5; ++i) {
        auto& pencil =
            AddPanel(pencils, names[i], {-200.0f + 100.0f * i, 0}, 80, 60, Color(0.9f, 0.8f, 0.5f, 1), 20);
        pencil.sceneObject().Add<engine::UIHitBox>();
        pencil.sceneObject().Add<engine::UIButton>();
        Slide(pencil.sceneObject(), {-200.0f + 100.0f * i, -140, 0});
        pencil.sceneObject().SetActive(false);
        *slots[i] = &pencil.sceneObject();
    }

    // The naming drop-down: a dimmer, the title, a paper field that blinks while empty, Done and Back.
    auto& naming = scene.Create("NameDropDown");
    naming.transform().SetParent(&uiRoot.transform(), false);
    auto& dimmer =
        AddPanel(uiRoot, "NameBackground", {0, 0}, 4000, 4000, Color(0.1f, 0.08f, 0.06f, 0.35f), 60);
    dimmer.sceneObject().SetActive(false);
    auto& nameTitle = AddLabel(naming, "Title", "", {0, 110}, 32);
    nameTitle.depth = 66;
    nameTitle.SetColor(kInk);
    // The field sets itself 10 pixels down in its holder, where its outline waits for it.
    auto& holder = scene.Create("NameFieldHolder");
    holder.transform().SetParent(&naming.transform(), false);
    holder.transform().SetLocalPosition({0, 40, 0});
    AddPanel(holder, "NameFieldOutline", {0, -10}, 506, 76, kInk, 62);
    auto& field = AddPanel(holder, "NameField", {0, 0}, 500, 70, kPaperWhite, 63);
    auto& typed = AddLabel(field.sceneObject(), "Text", "", {0, 0}, 34);
    typed.depth = 65;
    typed.width = 480;
    typed.SetColor(kInk);
    field.sceneObject().Add<engine::UIHitBox>();
    field.sceneObject().AddWith<engine::UIInput>([&](engine::UIInput& i) { i.label = &typed; });
    field.sceneObject().AddWith<engine::TweenColor>([](engine::TweenColor& t) {
        t.from = kPaperWhite;
        t.to = Color(1.0f, 0.93f, 0.7f, 1.0f);
        t.duration = 0.6f;
        t.style = engine::TweenStyle::PingPong;
    });
    field.sceneObject().Add<game::UINameField>();
    auto& nameDone = AddPanel(naming, "NameDone", {130, -70}, 180, 64, Color(0.3f, 0.55f, 0.85f, 1.0f), 40);
    AddLabel(nameDone.sceneObject(), "Label", "Done", {0, 0}, 26).depth = 41;
    auto& nameBack = AddPanel(naming, "NameBack", {-130, -70}, 180, 64, Color(0.3f, 0.55f, 0.85f, 1.0f), 40);
    AddLabel(nameBack.sceneObject(), "Label", "Back", {0, 0}, 26).depth = 41;
    // Hidden above the screen, farther up than the tallest interface.
    auto& slide = Slide(naming, {0, 1400, 0});
    auto& dropDown = naming.AddWith<game::UINameDropDown>([&](game::UINameDropDown& d) {
        d.background = &dimmer;
        d.nameYourDrawingText = &nameTitle;
        d.backButton = &nameBack.sceneObject();
    });
    Bind(nameDone.sceneObject(), dropDown, "Done");
    Bind(nameBack.sceneObject(), dropDown, "Back");
    slide.onFinished.calls.push_back({&dropDown, "TweenFinished", {}});
}

void RegisterCanvasScreen(engine::World& world) {
    world.resources().RegisterTemplate(kColorButtonPath, BuildColorButton);
}

}  // namespace content
