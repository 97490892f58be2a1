#pragma once
// UISystem: the interface's engine service. In the input phase of each frame it sizes the roots,
// places anchored groups and widgets, and hands each touch to the topmost hit box under it (press, drag,
// click, hover, select). In the render phase it collects what every visible widget would draw, in draw order
// (panel depth, then widget depth, then creation), into a list that tests and the renderer read. Layout (root
// scale, content sizes, anchors) is brought up to date before both phases. Screen points are pixels with the
// origin at the bottom left; world space has the screen spanning y from -1 to 1 around the origin.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/object/ref.hpp"
#include "engine/scene/system.hpp"
#include "engine/ui/ui_widget.hpp"

namespace engine {

class World;
class SceneObject;
class Transform;
class UIPanel;
class UIRoot;
class UIAnchor;
class UIHitBox;
class UIWorldCanvas;
class Input;
class AudioClip;
class UIEventHandler;
struct Touch;

class UISystem final : public System {
public:
    // A touch moving farther than this (screen pixels) from where it began is a drag, not a click.
    float dragThreshold = 10.0f;
    // Width of a run of text in pixels at a font size; the renderer installs the real font's metrics.
    using TextMeasurer = std::function<float(std::string_view utf8, int fontSize)>;

    explicit UISystem(World& world);
    ~UISystem() override;
    int order() const override { return -90; }  // after Input
    void OnInput() override;
    void OnRender() override;

    // The system of the running world (created on first use).
    static UISystem& Of(World& world);
    static UISystem& Current();

    // --- screen and coordinates --------------------------------------------------------------------
    Vector2 screenSize() const { return _screenSize; }
    void SetScreenSize(Vector2 size);
    Vector3 ScreenToWorld(Vector2 screenPoint) const;
    Vector2 WorldToScreen(const Vector3& world) const {
        float k = _screenSize.y * 0.5f;
        return {world.x * k + _screenSize.x * 0.5f, world.y * k + _screenSize.y * 0.5f};
    }
    // Where a point of `from`'s interface shows on screen: through the camera of the world canvas
    // above `from` when there is one, else as above.
    Vector2 WorldToScreen(const Vector3& world, const Transform& from) const;
    // Screen pixels per world unit.
    float pixelsPerUnit() const { return _screenSize.y * 0.5f; }
    // True while no world canvas exists: every widget then shows through the flat mapping above.
    bool flat() const { return _worldCanvases.empty(); }

    // --- hit testing -------------------------------------------------------------------------------
    // The object of the topmost hit box under the point, or null.
    SceneObject* Raycast(Vector2 screenPoint) const;
    bool IsOverUI(Vector2 screenPoint) const { return Raycast(screenPoint) != nullptr; }
    // The object under the primary touch this frame (null when none, or no touch).
    SceneObject* hoveredObject() const { return _hovered.get(); }
    // The object the last press went to (inputs keep it while they are edited).
    SceneObject* selectedObject() const { return _selected.get(); }
    void SetSelected(SceneObject* object);

    // The touch being handed out right now (valid inside event handlers).
    struct TouchState {
        int fingerId = -1;
        Vector2 position{0.0f};
        Vector2 startPosition{0.0f};
        Vector2 delta{0.0f};
        Ref<SceneObject> pressed;
        bool dragging = false;
    };
    const TouchState* currentTouch() const { return _current; }

    // --- text --------------------------------------------------------------------------------------
    void SetTextMeasurer(TextMeasurer measurer) { _measurer = std::move(measurer); }
    float MeasureText(std::string_view utf8, int fontSize) const;

    // --- sound ---------------------------------------------------------------------------------------
    // Plays interface one-shots; the audio layer's one-shot by default, tests may record instead.
    using SoundPlayer = std::function<void(const std::shared_ptr<const AudioClip>&, float volume)>;
    SoundPlayer soundPlayer;
    void PlaySound(const std::shared_ptr<const AudioClip>& clip, float volume);

    // --- drawing -----------------------------------------------------------------------------------
    // What the visible widgets drew in the last render phase, in draw order.
    const UIDrawList& drawList() const { return _drawList; }
    // Builds the draw list now (the render phase does this every frame).
    void CollectDraws();
    // Called with the draw list every render phase instead of the default, which hands the list to
    // the renderer's screen-space quads and text when a renderer runs.
    std::function<void(const UIDrawList&)> drawHandler;

    // Sizes roots, places anchored groups, updates widgets whose size follows their content, and
    // places anchored widgets.
    void UpdateLayout();

    // --- registration (widgets, panels, roots and hit boxes do this themselves) ---------------------
    void Add(UIWidget& w);
    void Remove(UIWidget& w);
    void Add(UIPanel& p);
    void Remove(UIPanel& p);
    void Add(UIRoot& r);
    void Remove(UIRoot& r);
    void Add(UIHitBox& h);
    void Remove(UIHitBox& h);
    void Add(UIAnchor& a);
    void Remove(UIAnchor& a);
    void Add(UIWorldCanvas& c);
    void Remove(UIWorldCanvas& c);
    const std::vector<UIWidget*>& widgets() const { return _widgets; }
    // The nearest enabled panel on `object` or above it.
    UIPanel* PanelOf(const SceneObject& object) const;

private:
    void ProcessTouch(const Touch& touch);
    void Press(TouchState& state);
    void Release(TouchState& state, bool ended);
    void UpdateHover();
    void Send(SceneObject* target, const std::function<void(UIEventHandler&)>& fn);
    template <class T>
    static void Erase(std::vector<T*>& list, T* item);

    World& _world;
    Input& _input;
    Vector2 _screenSize{1280.0f, 720.0f};
    std::vector<UIWidget*> _widgets;
    std::vector<UIPanel*> _panels;
    std::vector<UIRoot*> _roots;
    std::vector<UIAnchor*> _anchors;
    std::vector<UIHitBox*> _hitBoxes;
    std::vector<UIWorldCanvas*> _worldCanvases;
    uint64_t _nextSerial = 1;
    std::vector<TouchState> _touches;
    const TouchState* _current = nullptr;
    Ref<SceneObject> _hovered;
    Ref<SceneObject> _selected;
    UIDrawList _drawList;
    TextMeasurer _measurer;
    // Lists each frame fills and empties again, kept so a steady interface allocates nothing.
    struct Scratch;
    std::unique_ptr<Scratch> _scratch;
};

}  // namespace engine
