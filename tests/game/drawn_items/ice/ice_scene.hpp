#pragma once
// A level's ground seen by a camera tilted down at it, and the same ground painted from above by a
// mask camera into a 48 by 48 liquid mask (a 16 by 16 square, 3 pixels a unit): a strip of deep water
// across x in [-2, 2] and a strip of ink across x in [4.8, 8], read by a water patch and an ink patch
// under the scene's liquids. A finger draws frost strokes through ground points frame by frame, on
// frames of 1/64 s so the fade's timers count exactly.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/input/input.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/world.hpp"
#include "game/actors/stickman.hpp"
#include "game/core/layer_constants.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/drawing/geometry/line.hpp"
#include "game/drawn_items/ice/ice_drawing.hpp"
#include "game/drawn_items/ice/iceable_bounds.hpp"
#include "game/drawn_items/liquids/ink_patch.hpp"
#include "game/drawn_items/liquids/liquids.hpp"
#include "game/drawn_items/liquids/water_patch.hpp"
#include "tests/support/test_world.hpp"

namespace ice_test {

using engine::Vector2;
using engine::Vector3;

constexpr float kFrame = 1.0f / 64;
constexpr engine::Color32 kDeepWater{0, 0, 230, 255};
constexpr engine::Color32 kInk{0, 230, 0, 255};

// Liquids that note every mask re-read asked of them.
class CountingLiquids : public game::Liquids {
public:
    struct Request {
        float delay;
        bool forced;
    };
    std::vector<Request> requests;
    void RequestBoundsUpdate(float delay, bool forced) override {
        requests.push_back({delay, forced});
        Liquids::RequestBoundsUpdate(delay, forced);
    }
};

// A receiver that counts how often ice reached it.
class CountingIceable : public game::IceableBounds {
public:
    int icings = 0;
    void OnIced() override {
        ++icings;
        IceableBounds::OnIced();
    }
};

class FigureProbe : public game::Stickman {
public:
    int hitWater = 0;
    void HitWater() override { ++hitWater; }
};

struct IceScene {
    engine::TestWorld world;
    engine::Camera* camera = nullptr;
    game::DrawingManager* manager = nullptr;
    CountingLiquids* liquids = nullptr;
    std::shared_ptr<engine::RenderTexture> mask = std::make_shared<engine::RenderTexture>(48, 48);

    explicit IceScene(bool withLiquids = true) {
        game::SaveGameManager::ResetForTests();
        world.CreateObject("Messenger").Add<game::Messenger>();
        engine::SceneObject& cam = world.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        cam.transform().SetPosition({0, 14, -14});
        cam.transform().SetRotation(engine::Quat::Euler({45, 0, 0}));
        camera = &cam.AddWith<engine::Camera>([](engine::Camera& c) {
            c.farClipPlane = 100;
            c.cullingMask = ~(1 << game::LayerConstants::LiquidMask);
        });
        auto& ground = world.CreateObject("Ground");
        ground.layer = game::LayerConstants::Terrain;
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({40, 1, 40}); });
        if (withLiquids) MakeLiquids();
        world.resources().RegisterTemplate("Prefabs/IceSteam", [](engine::SceneObject& root) {
            root.name = "IceSteam";
            root.tag = "Steam";
        });
        manager = &world.CreateObject("Drawing Manager").Add<game::DrawingManager>();
        manager->iceFreezeSound =
            engine::AudioClip::Create("freeze", 480, 1, engine::AudioMixer::kSampleRate);
        // Past the liquids' first second and the patches' first read of the mask.
        world.StepSeconds(1.1f, kFrame);
    }
    ~IceScene() { game::SaveGameManager::ResetForTests(); }

    void MakeLiquids() {
        auto& maskCam = world.CreateObject("Mask Camera");
        maskCam.transform().SetPosition({0, 20, 0});
        maskCam.transform().SetRotation(engine::Quat::Euler({90, 0, 0}));
        maskCam.AddWith<engine::Camera>([&](engine::Camera& c) {
            c.orthographic = true;
            c.orthographicSize = 8;
            c.cullingMask = 1 << game::LayerConstants::LiquidMask;
            c.backgroundColor = engine::Color(0, 0, 0, 1);
            c.targetTexture = mask;
        });
        Paint("Pond", {-2, -8}, {2, 8}, kDeepWater);
        Paint("Ink", {4.8f, -8}, {8, 8}, kInk);
        auto& root = world.CreateObject("Liquids");
        Patch<game::WaterPatch>().transform().SetParent(&root.transform());
        Patch<game::InkPatch>().transform().SetParent(&root.transform());
        liquids = &root.Add<CountingLiquids>();
    }
    // A rectangle of one colour lying on the ground, seen only by the mask camera.
    void Paint(const char* name, Vector2 min, Vector2 max, engine::Color32 c) {
        auto& o = world.CreateObject(name);
        o.layer = game::LayerConstants::LiquidMask;
        o.transform().SetPosition({(min.x + max.x) / 2, 0, (min.y + max.y) / 2});
        o.transform().SetRotation(engine::Quat::Euler({90, 0, 0}));
        o.transform().SetLocalScale({max.x - min.x, max.y - min.y, 1});
        o.AddWith<engine::MeshFilter>(
            [](engine::MeshFilter& f) { f.SetMesh(engine::Mesh::Primitive(engine::PrimitiveType::Quad)); });
        o.AddWith<engine::MeshRenderer>([&](engine::MeshRenderer& r) {
            r.SetSharedMaterial(engine::Material::Create("Engine/UnlitColor", engine::ToColor(c)));
        });
    }
    template <class Kind>
    Kind& Patch() {
        auto& o = world.CreateObject("Patch");
        o.transform().SetRotation(engine::Quat::Euler({90, 0, 0}));
        o.transform().SetLocalScale({16, 16, 1});
        o.AddWith<engine::MeshRenderer>([&](engine::MeshRenderer& r) {
            auto material = engine::Material::Create("Engine/Textured", engine::Color::white());
            material->SetTexture("_Mask", mask);
            r.SetSharedMaterial(material);
        });
        return o.Add<Kind>();
    }

    game::IceDrawing& NewIce() {
        engine::SceneObject& o = world.CreateObject("ice");
        o.transform().SetParent(&manager->ice->transform(), false);
        return o.Add<game::IceDrawing>();
    }
    Vector2 Screen(Vector3 p) const {
        const Vector3 s = camera->WorldToScreenPoint(p);
        return {s.x, s.y};
    }
    // One stroke through ground points (on the screen, their screen positions), pen up at the end.
    void Stroke(const std::vector<Vector3>& points) { StrokeOnScreen(ToScreen(points)); }
    void StrokeOnScreen(const std::vector<Vector2>& screen) {
        engine::Input& input = world.system<engine::Input>();
        input.InjectTouchBegan(0, screen.front());
        world.StepFrame(kFrame);
        for (size_t i = 1; i < screen.size(); ++i) {
            input.InjectTouchMoved(0, screen[i]);
            world.StepFrame(kFrame);
        }
        input.InjectTouchEnded(0, screen.back());
        world.StepFrame(kFrame);
        world.StepFrame(kFrame);  // pen up: the stroke ends
    }
    std::vector<Vector2> ToScreen(const std::vector<Vector3>& points) const {
        std::vector<Vector2> s;
        for (const Vector3& p : points) s.push_back(Screen(p));
        return s;
    }
    // Strokes drawn into a new ice drawing, then completed as the Done button does.
    game::IceDrawing& Draw(const std::vector<std::vector<Vector3>>& strokes) {
        game::IceDrawing& ice = NewIce();
        for (const auto& s : strokes) Stroke(s);
        ice.Complete();
        return ice;
    }
    // Ground points from (x0, z) to (x1, z) in steps of `step`.
    static std::vector<Vector3> Across(float x0, float x1, float z, float step = 0.5f) {
        std::vector<Vector3> pts;
        for (float x = x0; x <= x1 + 1e-3f; x += step) pts.push_back({x, 0, z});
        return pts;
    }
    // A receiver of `size` whose box collider is centred at `at`.
    template <class Kind = CountingIceable>
    Kind& Receiver(const char* name, Vector3 at, Vector3 size = {1, 1, 1}) {
        auto& o = world.CreateObject(name);
        o.transform().SetPosition(at);
        o.AddWith<engine::BoxCollider>([&](engine::BoxCollider& b) {
            b.SetSize(size);
            b.SetTrigger(true);
        });
        return o.Add<Kind>();
    }
    FigureProbe& Figure(Vector3 at) {
        auto& o = world.CreateObject("Figure");
        o.transform().SetPosition(at);
        o.AddWith<engine::CapsuleCollider>([](engine::CapsuleCollider& c) { c.SetRadius(1); });
        o.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) {
            r.SetUseGravity(false);
            r.SetKinematic(true);
        });
        auto& figure = o.Add<FigureProbe>();
        if (figure.footOffset) figure.footOffset->transform().SetLocalPosition({0, 0, 0});
        return figure;
    }
    int Heard(const char* clip) {
        int n = 0;
        for (const auto& r : world.system<engine::AudioMixer>().history()) n += r.clip == clip;
        return n;
    }
    void Frames(int count) { world.StepFrames(count, kFrame); }
    std::vector<game::IceDrawing*> Ices() const { return world.FindObjectsOfType<game::IceDrawing>(); }
};

}  // namespace ice_test
