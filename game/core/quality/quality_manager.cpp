/*
 * Turns the graphics setting, or at Auto the measured frame rate, into shaders for terrain and fog
 * and a quality value for the receivers. OnEnable loads the shaders and reads the saved setting;
 * after that OnFrame compares setting and quality with the values last applied and acts on a
 * difference. A step by frame rate changes just the quality field, so its shaders are set on the
 * next frame.
 */
#include "game/core/quality/quality_manager.hpp"

#include "engine/object/log.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/shader.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_label.hpp"
#include "game/core/quality/frame_rate_counter.hpp"
#include "game/core/quality/quality_receivers.hpp"
#include "game/core/saving/save_game_manager.hpp"

namespace game {

namespace {
void SetShader(const engine::Ref<engine::MeshRenderer>& renderer,
               const std::shared_ptr<engine::Shader>& shader) {
    // A null shader leaves the material with the one it has.
    if (!renderer || !shader) return;
    if (auto material = renderer->material()) material->SetShader(shader);
}
}  // namespace

// The body runs once, however often the component is enabled again. The saved setting is read
// after SetShaders and so is not applied here: OnFrame does that, once the camera test lets it
// through, if the setting differs from _lastGfxLevel.
void QualityManager::OnEnable() {
    if (_firstEnabled) return;
    _firstEnabled = true;
    LoadShaders();
    _fps = world().FindObjectOfType<FrameRateCounter>();
    SetShaders();
    graphicsLevel = SaveGameManager::instance().saveData.graphicsLevel;
}

void QualityManager::LoadShaders() {
    if (terrain) {
        _terrainSimple = engine::Shader::Find("Shaders/CanyonShaderSimple");
        _terrainNormal = engine::Shader::Find("Shaders/CanyonShader");
        _terrainBeautiful = engine::Shader::Find("Shaders/CanyonShaderBeautiful");
    }
    if (fog) {
        _fogSimple = engine::Shader::Find("Shaders/FogShaderSimple");
        _fogNormal = engine::Shader::Find("Shaders/FogShader");
    }
}

void QualityManager::SetShaders() {
    for (QualityReceiver* receiver : world().providers().FindAll<QualityReceiver>())
        receiver->SetGraphicsQuality(quality);
    if (quality == QualityLevel::Simple) {
        SetShader(terrain, _terrainSimple);
        SetShader(fog, _fogSimple);
        return;
    }
    SetShader(terrain, quality == QualityLevel::Beautiful ? _terrainBeautiful : _terrainNormal);
    SetShader(fog, _fogNormal);  // fog has no richer shader
}

void QualityManager::OnFrame() {
    const QualityCamera* camera = world().providers().Find<QualityCamera>();
    // With no camera on offer the manager works at once; the wait is for a camera that exists but
    // is not placed yet.
    if (camera && !camera->cameraPlaced()) return;
    if (graphicsLevel != _lastGfxLevel) ApplyGraphicsLevel();
    if (quality != _lastQuality) {
        SetShaders();
        _lastQuality = quality;
    }
    if (graphicsLevel != GraphicsLevel::Auto) return;
    if (!_fps) {
        engine::Log::Error("QualityManager: the scene has no frame-rate counter");
        return;
    }
    StepByFrameRate();
}

void QualityManager::ApplyGraphicsLevel() {
    // Auto matches none of these tests, so a switch to Auto keeps the current quality and stepping
    // starts from there.
    if (graphicsLevel == GraphicsLevel::Low) quality = QualityLevel::Simple;
    if (graphicsLevel == GraphicsLevel::Med) quality = QualityLevel::Normal;
    if (graphicsLevel == GraphicsLevel::High) quality = QualityLevel::Beautiful;
    _lastGfxLevel = graphicsLevel;
    CorrectButtons();
}

void QualityManager::StepByFrameRate() {
    const float fps = _fps->fps();
    // 0 means that the counter's first window has not ended; taken as a reading it would count as
    // too slow.
    if (fps <= 0) return;
    const bool tooSlow = fps < kLowFPS && quality != QualityLevel::Simple;
    const bool tooFast = fps > kHighFPS && quality != QualityLevel::Beautiful;
    if (!tooSlow && !tooFast) {
        // A reading inside the band, or one the quality cannot follow any further, refills the
        // timer. At a steady 15 fps and time scale 1 a frame takes 1/15 s, so about 45 frames use
        // up the 3 s and the quality drops one level.
        if (_fpsTimer < kFPSTime) _fpsTimer = kFPSTime;
        return;
    }
    _fpsTimer -= time().deltaTime();
    if (_fpsTimer > 0) return;
    if (tooFast)
        TightenUpTheGraphics();
    else
        LoosenUpTheGraphics();
    _fpsTimer = kFPSTime;
}

void QualityManager::TightenUpTheGraphics() {
    // Also an entry point called by name, so it keeps its own guard against stepping past the last
    // level.
    if (quality != QualityLevel::Beautiful)
        quality = static_cast<QualityLevel>(static_cast<int>(quality) + 1);
}

void QualityManager::LoosenUpTheGraphics() {
    if (quality != QualityLevel::Simple) quality = static_cast<QualityLevel>(static_cast<int>(quality) - 1);
}

void QualityManager::CorrectButtons() {
    if (!graphicsLeft || !graphicsRight || !text) return;
    graphicsRight->SetIsEnabled(graphicsLevel < GraphicsLevel::High);
    graphicsLeft->SetIsEnabled(graphicsLevel > GraphicsLevel::Auto);
    text->text = ToString(graphicsLevel);
}

void QualityManager::DescribeFields(engine::Fields<QualityManager> f) {
    f.add("terrain", &QualityManager::terrain);
    f.add("fog", &QualityManager::fog);
    f.add("graphicsLeft", &QualityManager::graphicsLeft);
    f.add("graphicsRight", &QualityManager::graphicsRight);
    f.add("text", &QualityManager::text);
}

}  // namespace game
