#include "engine/ui/ui_system.hpp"

#include <algorithm>
#include <climits>
#include <functional>
#include <tuple>

#include "engine/audio/audio_mixer.hpp"
#include "engine/input/input.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/shader.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_anchor.hpp"
#include "engine/ui/ui_event.hpp"
#include "engine/ui/ui_hit_box.hpp"
#include "engine/ui/ui_panel.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/ui/ui_sound.hpp"
#include "engine/ui/ui_sprite_shapes.hpp"
#include "engine/ui/ui_world_canvas.hpp"

namespace engine {

namespace {
// Draw and hit order: panel depth, panel creation, widget depth, widget creation; larger is on top.
using OrderKey = std::tuple<int, uint64_t, int, uint64_t>;

OrderKey KeyOf(const UIWidget& w) {
    UIPanel* p = w.panel();
    return {p ? p->depth : 0, p ? p->serial() : 0, w.depth, w.serial()};
}

size_t Utf8Length(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s) {
        if ((c & 0xC0) != 0x80) ++n;
    }
    return n;
}
// What the widgets need of their panel, worked out once per panel per frame.
struct PanelInfo {
    const UIPanel* panel;
    float alpha;
    bool clips;
    Rect clip;
};
// A widget in draw order. While every serial fits in 32 bits (short of four billion registrations)
// the order key is packed into two integers, which sort much faster than the tuple.
struct DrawEntry {
    uint64_t high;  // panel depth, panel serial
    uint64_t low;   // widget depth, widget serial
    UIWidget* widget;
    size_t panel;
    bool shown;
};
// Sorts the entries unless they already are in order, as they are frame after frame once the
// widgets are walked in the last frame's order. True when they were.
template <class Less>
bool SortUnlessSorted(std::vector<DrawEntry>& order, Less less) {
    if (std::is_sorted(order.begin(), order.end(), less)) return true;
    std::sort(order.begin(), order.end(), less);
    return false;
}
uint64_t Pack(int depth, uint64_t serial) {
    // Flipping the sign bit orders signed depths as unsigned numbers.
    return (static_cast<uint64_t>(static_cast<uint32_t>(depth) ^ 0x80000000u) << 32) | (serial & 0xFFFFFFFFu);
}
}  // namespace

struct UISystem::Scratch {
    std::vector<UIAnchor*> anchors;
    std::vector<UIWidget*> widgets;
    std::vector<Touch> touches;
    std::vector<PanelInfo> panels;
    // The panels by their object, each with its place among the registered ones, so a widget finds
    // a panel on its own object without going through them all.
    struct PanelAt {
        const SceneObject* object;
        size_t index;
        bool operator<(const PanelAt& o) const {
            return object != o.object ? std::less<const SceneObject*>()(object, o.object) : index < o.index;
        }
    };
    std::vector<PanelAt> panelObjects;
    std::vector<DrawEntry> order;
    // The registered widgets in the last frame's draw order, while no widget came or went since.
    std::vector<UIWidget*> drawOrder;
    bool drawOrderValid = false;
    std::vector<Ref<Component>> handlers;
};

UISystem::UISystem(World& world)
    : _world(world), _input(world.system<Input>()), _scratch(std::make_unique<Scratch>()) {}
UISystem::~UISystem() = default;

UISystem& UISystem::Of(World& world) { return world.system<UISystem>(); }
UISystem& UISystem::Current() { return Of(engine::world()); }

// ---- coordinates ----------------------------------------------------------------------------------

void UISystem::SetScreenSize(Vector2 size) {
    if (size.x <= 0.0f || size.y <= 0.0f) {
        Log::Warning("UI: ignoring a screen size that is not positive");
        return;
    }
    _screenSize = size;
    if (auto* g = _world.findSystem<Graphics>()) {
        g->SetScreenSize(static_cast<int>(size.x), static_cast<int>(size.y));
    }
    for (UIRoot* r : _roots) r->UpdateScale();
    std::vector<UIAnchor*> anchors = _anchors;
    for (UIAnchor* a : anchors) a->Place();
}

Vector3 UISystem::ScreenToWorld(Vector2 p) const {
    float k = 2.0f / _screenSize.y;
    return {(p.x - _screenSize.x * 0.5f) * k, (p.y - _screenSize.y * 0.5f) * k, 0.0f};
}

Vector2 UISystem::WorldToScreen(const Vector3& w, const Transform& from) const {
    // Every corner of every widget comes here each frame: walk up comparing with the canvases there
    // are (usually none) rather than asking each ancestor for a component by type.
    if (_worldCanvases.empty()) return WorldToScreen(w);
    for (const Transform* t = &from; t; t = t->parent()) {
        for (const UIWorldCanvas* canvas : _worldCanvases) {
            if (&canvas->transform() != t) continue;
            if (const Camera* camera = canvas->viewCamera()) {
                const Vector3 s = camera->WorldToScreenPoint(w);
                return {s.x, s.y};
            }
            return WorldToScreen(w);
        }
    }
    return WorldToScreen(w);
}

// ---- registration ---------------------------------------------------------------------------------

template <class T>
void UISystem::Erase(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

void UISystem::Add(UIWidget& w) {
    if (w._serial == 0) w._serial = _nextSerial++;
    if (std::find(_widgets.begin(), _widgets.end(), &w) == _widgets.end()) _widgets.push_back(&w);
    _scratch->drawOrderValid = false;
}
void UISystem::Remove(UIWidget& w) {
    Erase(_widgets, &w);
    _scratch->drawOrderValid = false;
}
void UISystem::Add(UIPanel& p) {
    if (p._serial == 0) p._serial = _nextSerial++;
    if (std::find(_panels.begin(), _panels.end(), &p) == _panels.end()) _panels.push_back(&p);
}
void UISystem::Remove(UIPanel& p) { Erase(_panels, &p); }
void UISystem::Add(UIWorldCanvas& c) {
    if (std::find(_worldCanvases.begin(), _worldCanvases.end(), &c) == _worldCanvases.end())
        _worldCanvases.push_back(&c);
}
void UISystem::Remove(UIWorldCanvas& c) { Erase(_worldCanvases, &c); }

UIPanel* UISystem::PanelOf(const SceneObject& object) const {
    // Walks up comparing with the registered panels: much cheaper than asking each ancestor for a
    // component by type, and this runs for every widget every frame.
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const SceneObject* o = &t->sceneObject();
        for (UIPanel* p : _panels) {
            if (&p->sceneObject() == o) return p;
        }
    }
    return nullptr;
}
void UISystem::Add(UIRoot& r) {
    if (std::find(_roots.begin(), _roots.end(), &r) == _roots.end()) _roots.push_back(&r);
}
void UISystem::Remove(UIRoot& r) { Erase(_roots, &r); }
void UISystem::Add(UIAnchor& a) {
    if (std::find(_anchors.begin(), _anchors.end(), &a) == _anchors.end()) _anchors.push_back(&a);
}
void UISystem::Remove(UIAnchor& a) { Erase(_anchors, &a); }
void UISystem::Add(UIHitBox& h) {
    if (h._serial == 0) h._serial = _nextSerial++;
    if (std::find(_hitBoxes.begin(), _hitBoxes.end(), &h) == _hitBoxes.end()) _hitBoxes.push_back(&h);
}
void UISystem::Remove(UIHitBox& h) { Erase(_hitBoxes, &h); }

// ---- layout ---------------------------------------------------------------------------------------

void UISystem::UpdateLayout() {
    // With a renderer running, the screen and the font are its.
    if (auto* g = _world.findSystem<Graphics>()) {
        Vector2 s(static_cast<float>(g->screenWidth()), static_cast<float>(g->screenHeight()));
        if (s.x > 0 && s.y > 0) _screenSize = s;
        if (!_measurer) {
            _measurer = [g](std::string_view text, int size) {
                return g->MeasureText(text, static_cast<float>(size)).x;
            };
        }
    }
    for (UIRoot* r : _roots) r->UpdateScale();
    // Walked over copies, as placing may add or remove widgets; the copies reuse last frame's room
    // (a layout run from inside this one starts with empty lists of its own).
    std::vector<UIAnchor*> anchors;
    anchors.swap(_scratch->anchors);
    anchors.assign(_anchors.begin(), _anchors.end());
    for (UIAnchor* a : anchors) a->Place();
    // Parents register before their children in the usual build order, so anchors chain downwards.
    std::vector<UIWidget*> widgets;
    widgets.swap(_scratch->widgets);
    widgets.assign(_widgets.begin(), _widgets.end());
    for (UIWidget* w : widgets) {
        w->UpdateContent();
        w->UpdateAnchors();
    }
    anchors.clear();
    widgets.clear();
    _scratch->anchors.swap(anchors);
    _scratch->widgets.swap(widgets);
}

// ---- hit testing ----------------------------------------------------------------------------------

SceneObject* UISystem::Raycast(Vector2 p) const {
    SceneObject* best = nullptr;
    OrderKey bestKey{};
    for (UIHitBox* hb : _hitBoxes) {
        if (!hb->isActiveAndEnabled()) continue;
        if (!hb->screenRect().Contains(p)) continue;
        UIWidget* w = hb->orderingWidget();
        UIPanel* panel = w ? w->panel() : hb->GetComponentInParent<UIPanel>();
        if (panel) {
            bool clips = false;
            Rect clip = panel->visibleScreenRect(clips);
            if (clips && !clip.Contains(p)) continue;
        }
        // A faded-out widget takes no touches, so invisible panels do not block the ones behind.
        if (w && &w->sceneObject() == &hb->sceneObject() && w->finalAlpha() <= 0.001f) continue;
        OrderKey key =
            w ? KeyOf(*w)
              : OrderKey{panel ? panel->depth : 0, panel ? panel->serial() : 0, INT_MIN, hb->serial()};
        if (!best || key >= bestKey) {
            best = &hb->sceneObject();
            bestKey = key;
        }
    }
    return best;
}

void UISystem::SetSelected(SceneObject* object) {
    if (_selected.get() == object) return;
    SceneObject* old = _selected.get();
    _selected = Ref<SceneObject>(object);
    Send(old, [](UIEventHandler& h) { h.OnSelect(false); });
    Send(object, [](UIEventHandler& h) { h.OnSelect(true); });
}

void UISystem::Send(SceneObject* target, const std::function<void(UIEventHandler&)>& fn) {
    if (!target) return;
    // Handlers may add or remove components; walk a snapshot and skip what went away meanwhile. The
    // snapshot's room is kept for the next event; one sent from inside a handler takes its own.
    std::vector<Ref<Component>> snapshot;
    snapshot.swap(_scratch->handlers);
    for (auto& c : target->components()) snapshot.emplace_back(c.get());
    for (auto& ref : snapshot) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<UIEventHandler*>(c)) fn(*h);
    }
    snapshot.clear();
    if (_scratch->handlers.empty()) _scratch->handlers.swap(snapshot);
}

// ---- touches --------------------------------------------------------------------------------------

void UISystem::OnInput() {
    UpdateLayout();
    // Copy: handlers run game code, which may inject or read input.
    std::vector<Touch> touches;
    touches.swap(_scratch->touches);
    touches.assign(_input.touches().begin(), _input.touches().end());
    for (const Touch& t : touches) ProcessTouch(t);
    // A finger the input no longer reports was lost without an end; let its press go without a click.
    for (size_t i = 0; i < _touches.size();) {
        int id = _touches[i].fingerId;
        bool present =
            std::any_of(touches.begin(), touches.end(), [id](const Touch& t) { return t.fingerId == id; });
        if (present) {
            ++i;
            continue;
        }
        TouchState s = _touches[i];
        _touches.erase(_touches.begin() + static_cast<std::ptrdiff_t>(i));
        Release(s, false);
    }
    touches.clear();
    _scratch->touches.swap(touches);
    UpdateHover();
}

void UISystem::ProcessTouch(const Touch& t) {
    auto find = [&] {
        return std::find_if(_touches.begin(), _touches.end(),
                            [&](const TouchState& s) { return s.fingerId == t.fingerId; });
    };
    auto it = find();
    if (t.phase == TouchPhase::Began || it == _touches.end()) {
        if (it != _touches.end()) {
            TouchState old = *it;
            _touches.erase(it);
            Release(old, false);
        }
        if (t.phase == TouchPhase::Canceled) return;
        TouchState s;
        s.fingerId = t.fingerId;
        s.position = s.startPosition = t.position;
        s.pressed = Ref<SceneObject>(Raycast(t.position));
        _touches.push_back(s);
        Press(_touches.back());
        // A touch that began and ended within one frame is a tap: release it below.
        if (t.phase != TouchPhase::Ended) return;
        it = find();
        if (it == _touches.end()) return;
    }
    if ((t.phase == TouchPhase::Moved || t.phase == TouchPhase::Ended) && t.position != it->position) {
        Vector2 delta = t.position - it->position;
        it->position = t.position;
        it->delta = delta;
        _current = &*it;
        if (!it->dragging && Distance(it->position, it->startPosition) >= dragThreshold) {
            it->dragging = true;
            Send(it->pressed.get(), [](UIEventHandler& h) { h.OnDragStart(); });
        }
        it = find();  // a handler cannot touch the list, but stay safe
        if (it != _touches.end() && it->dragging) {
            _current = &*it;
            Send(it->pressed.get(), [delta](UIEventHandler& h) { h.OnDrag(delta); });
        }
        _current = nullptr;
        it = find();
        if (it == _touches.end()) return;
    }
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
        TouchState s = *it;
        _touches.erase(it);
        Release(s, t.phase == TouchPhase::Ended);
    }
}

void UISystem::Press(TouchState& s) {
    _current = &s;
    SceneObject* target = s.pressed.get();
    SetSelected(target);
    Send(target, [](UIEventHandler& h) { h.OnPress(true); });
    _current = nullptr;
}

void UISystem::Release(TouchState& s, bool ended) {
    _current = &s;
    SceneObject* target = s.pressed.get();
    if (target) {
        if (s.dragging) Send(target, [](UIEventHandler& h) { h.OnDragEnd(); });
        Send(s.pressed.get(), [](UIEventHandler& h) { h.OnPress(false); });
        // A click needs the touch to end on the object it pressed, without having dragged.
        if (ended && !s.dragging && s.pressed.get() && Raycast(s.position) == s.pressed.get()) {
            Send(s.pressed.get(), [](UIEventHandler& h) { h.OnClick(); });
        }
    }
    _current = nullptr;
}

void UISystem::UpdateHover() {
    const std::vector<Touch>& touches = _input.touches();
    SceneObject* now = nullptr;
    if (!touches.empty()) {
        const Touch* primary = &touches.front();
        for (const Touch& t : touches) {
            if (t.fingerId == 0) primary = &t;
        }
        now = Raycast(primary->position);
    } else if (_input.mousePresent()) {
        now = Raycast(_input.mousePosition());  // a mouse resting over a widget, no button down
    }
    SceneObject* old = _hovered.get();
    if (now == old) return;
    _hovered = Ref<SceneObject>(now);
    Send(old, [](UIEventHandler& h) { h.OnHover(false); });
    Send(now, [](UIEventHandler& h) { h.OnHover(true); });
}

// ---- text -----------------------------------------------------------------------------------------

float UISystem::MeasureText(std::string_view utf8, int fontSize) const {
    if (_measurer) return _measurer(utf8, fontSize);
    // Without a font: a fixed advance of half the font size per character.
    return static_cast<float>(Utf8Length(utf8)) * static_cast<float>(fontSize) * 0.5f;
}

// ---- sound ----------------------------------------------------------------------------------------

void UISystem::PlaySound(const std::shared_ptr<const AudioClip>& clip, float volume) {
    if (!clip) return;
    if (soundPlayer) {
        soundPlayer(clip, volume);
        return;
    }
    _world.system<AudioMixer>().PlayOneShot(clip, volume);
}

namespace UISound {
void Play(World& world, const std::shared_ptr<const AudioClip>& clip, float volume) {
    if (!clip) return;
    UISystem::Of(world).PlaySound(clip, volume);
}
}  // namespace UISound

// ---- drawing --------------------------------------------------------------------------------------

void UISystem::CollectDraws() {
    _drawList.Clear();
    std::vector<PanelInfo>& panels = _scratch->panels;
    panels.clear();
    // Widgets of one panel mostly come together, so the last one found is tried first.
    size_t lastInfo = 0;
    auto infoOf = [&](const UIPanel* p) -> size_t {
        if (lastInfo < panels.size() && panels[lastInfo].panel == p) return lastInfo;
        for (size_t i = 0; i < panels.size(); ++i) {
            if (panels[i].panel == p) return lastInfo = i;
        }
        PanelInfo info{p, 1.0f, false, Rect()};
        if (p) {
            info.alpha = p->finalAlpha();
            info.clip = p->visibleScreenRect(info.clips);
        }
        panels.push_back(info);
        return lastInfo = panels.size() - 1;
    };
    std::vector<Scratch::PanelAt>& panelObjects = _scratch->panelObjects;
    panelObjects.clear();
    for (size_t i = 0; i < _panels.size(); ++i) panelObjects.push_back({&_panels[i]->sceneObject(), i});
    std::sort(panelObjects.begin(), panelObjects.end());
    // Widgets are registered parents first, so siblings usually come one after another and share
    // what lies above them: the panel search from their parent up is done once for all of them.
    const Transform* lastParent = nullptr;
    UIPanel* panelAbove = nullptr;
    // The first registered panel on an object, if any, found among the sorted ones.
    auto panelOn = [&](const SceneObject& o) -> UIPanel* {
        auto own = std::lower_bound(panelObjects.begin(), panelObjects.end(), Scratch::PanelAt{&o, 0});
        return own != panelObjects.end() && own->object == &o ? _panels[own->index] : nullptr;
    };
    auto panelOf = [&](const UIWidget& w) -> UIPanel* {
        const SceneObject& o = w.sceneObject();
        if (UIPanel* own = panelOn(o)) return own;
        const Transform* parent = o.transform().parent();
        if (parent != lastParent) {
            // As PanelOf finds it, without going through every panel for each object above.
            lastParent = parent;
            panelAbove = nullptr;
            for (const Transform* t = parent; t && !panelAbove; t = t->parent())
                panelAbove = panelOn(t->sceneObject());
        }
        return panelAbove;
    };
    std::vector<DrawEntry>& order = _scratch->order;
    order.clear();
    // Hidden widgets keep their place in the order, so the next frame finds it sorted still.
    Scratch& scratch = *_scratch;
    for (UIWidget* w : scratch.drawOrderValid ? scratch.drawOrder : _widgets) {
        const UIPanel* p = panelOf(*w);
        size_t pi = infoOf(p);
        bool shown = w->isActiveAndEnabled() && w->alpha() * panels[pi].alpha > 0.001f;
        order.push_back(
            {Pack(p ? p->depth : 0, p ? p->serial() : 0), Pack(w->depth, w->serial()), w, pi, shown});
    }
    bool wasSorted = false;
    if (_nextSerial <= 0xFFFFFFFFu) {
        wasSorted = SortUnlessSorted(order, [](const DrawEntry& a, const DrawEntry& b) {
            return a.high < b.high || (a.high == b.high && a.low < b.low);
        });
    } else {
        auto keyOf = [&](const DrawEntry& e) {
            const UIPanel* p = panels[e.panel].panel;
            return OrderKey{p ? p->depth : 0, p ? p->serial() : 0, e.widget->depth, e.widget->serial()};
        };
        wasSorted = SortUnlessSorted(
            order, [&](const DrawEntry& a, const DrawEntry& b) { return keyOf(a) < keyOf(b); });
    }
    if (!wasSorted || !scratch.drawOrderValid) {
        scratch.drawOrder.clear();
        for (const DrawEntry& e : order) scratch.drawOrder.push_back(e.widget);
        scratch.drawOrderValid = true;
    }
    for (const DrawEntry& e : order) {
        if (!e.shown) continue;
        size_t first = _drawList.size();
        e.widget->Collect(_drawList);
        if (first == _drawList.size()) continue;
        const PanelInfo& pi = panels[e.panel];
        size_t out = first;
        for (size_t i = first; i < _drawList.size(); ++i) {
            UIDrawItem& item = _drawList[i];
            if (pi.clips && !item.rect.Overlaps(pi.clip)) continue;  // wholly outside its panel's window
            const UIPanel* panel = pi.panel;
            item.panelDepth = panel ? panel->depth : 0;
            item.depth = e.widget->depth;
            item.color.a *= pi.alpha;
            item.clipped = pi.clips;
            item.clip = pi.clip;
            if (out != i) std::swap(_drawList[out], item);  // both keep their room
            ++out;
        }
        _drawList.Truncate(out);
    }
}

namespace {
// A radial fill: the part of the rectangle its shape uncovers, cut to the panel's window, as a fan.
void SubmitShape(Graphics& g, const UIDrawItem& item, std::shared_ptr<Texture> texture, const Rect& uv,
                 int depth) {
    const Rect& r = item.rect;
    std::vector<Vector2> points;
    for (const Vector2& f : item.shape) points.emplace_back(r.x + f.x * r.width, r.y + f.y * r.height);
    if (item.clipped) points = ClipShape(points, item.clip);
    if (points.size() < 3 || r.width <= 0 || r.height <= 0) return;
    auto mesh = std::make_shared<Mesh>("UIFill");
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    for (const Vector2& p : points) {
        vertices.emplace_back(p.x, p.y, 0.0f);
        uvs.emplace_back(uv.x + (p.x - r.x) / r.width * uv.width, uv.y + (p.y - r.y) / r.height * uv.height);
    }
    std::vector<uint32_t> triangles;
    for (uint32_t i = 1; i + 1 < points.size(); ++i) triangles.insert(triangles.end(), {0u, i, i + 1});
    mesh->SetVertices(std::move(vertices));
    mesh->SetUV(std::move(uvs));
    mesh->SetColors(std::vector<Color>(points.size(), item.color));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    auto material = std::make_shared<Material>(Shader::Find("Engine/Transparent"));
    material->SetMainTexture(std::move(texture));
    g.DrawScreenMesh(std::move(mesh), Matrix4x4(1.0f), std::move(material), depth);
}

// Widgets on the renderer's screen overlay, in list order, cut to their panel's window (quads with
// their texture coordinates, text line by line).
void Submit(Graphics& g, const Resources& resources, const UIDrawList& list) {
    int depth = 0;
    for (const UIDrawItem& item : list) {
        ++depth;
        if (item.kind == UIDrawItem::Kind::Text) {
            TextStyle style;
            style.pixelSize = static_cast<float>(item.fontSize);
            style.color = item.color;
            style.depth = depth;
            style.clipped = item.clipped;
            style.clip = item.clip;
            g.DrawText(item.text, {item.rect.xMin(), item.rect.yMin()}, style);
            continue;
        }
        std::shared_ptr<Texture> texture;
        if (!item.texture.empty()) {
            if (auto t = resources.Load<Texture2D>(item.texture))
                texture = t;
            else
                texture = resources.Load<Texture>(item.texture);
        }
        Rect uv(0, 0, 1, 1);
        if (texture && item.spriteRect.width > 0 && item.spriteRect.height > 0 && texture->width() > 0 &&
            texture->height() > 0) {
            float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
            uv = Rect(item.spriteRect.x / tw, item.spriteRect.y / th, item.spriteRect.width / tw,
                      item.spriteRect.height / th);
        }
        if (!item.shape.empty()) {
            SubmitShape(g, item, std::move(texture), uv, depth);
            continue;
        }
        Rect r = item.rect;
        if (item.clipped && !ClipToWindow(r, uv, item.clip)) continue;
        g.DrawScreenQuad(r, item.color, texture, uv, depth);
    }
}
}  // namespace

void UISystem::OnRender() {
    // Frame hooks and tweens may have changed texts and moved anchor targets since the input phase.
    UpdateLayout();
    CollectDraws();
    if (drawHandler) {
        drawHandler(_drawList);
    } else if (auto* g = _world.findSystem<Graphics>()) {
        Submit(*g, _world.resources(), _drawList);
    }
}

}  // namespace engine
