#pragma once
// QualityManager: chooses the shader quality of the level's terrain, fog and liquids. A fixed
// graphics setting fixes the quality; at Auto the quality steps down while the measured frame rate
// stays below 20 and up while it stays above 40, each step after 3 s of scaled time outside the band.
// Nothing changes until the level's camera has been placed (asked of the camera through QualityCamera;
// the liquids take the quality through QualityReceiver).
#include <memory>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "game/records/enums.hpp"

namespace engine {
class MeshRenderer;
class Shader;
class UIButton;
class UILabel;
}  // namespace engine

namespace game {

class FrameRateCounter;

class QualityManager : public engine::Component {
public:
    QualityLevel quality = QualityLevel::Beautiful;
    GraphicsLevel graphicsLevel = GraphicsLevel::Auto;  // the player's setting
    engine::Ref<engine::MeshRenderer> terrain;
    engine::Ref<engine::MeshRenderer> fog;
    engine::Ref<engine::UIButton> graphicsLeft;
    engine::Ref<engine::UIButton> graphicsRight;
    engine::Ref<engine::UILabel> text;

    static constexpr float kLowFPS = 20;
    static constexpr float kHighFPS = 40;
    static constexpr float kFPSTime = 3;

    void OnEnable() override;
    void OnFrame() override;

    void SetShaders();
    void CorrectButtons();
    void TightenUpTheGraphics();
    void LoosenUpTheGraphics();

    float fpsTimer() const { return _fpsTimer; }

    static void RegisterEntryPoints(engine::EntryPoints<QualityManager> e) {
        e.add("TightenUpTheGraphics", &QualityManager::TightenUpTheGraphics);
        e.add("LoosenUpTheGraphics", &QualityManager::LoosenUpTheGraphics);
    }

    // The settings a level file may give.
    static void DescribeFields(engine::Fields<QualityManager> f);

private:
    void LoadShaders();
    void ApplyGraphicsLevel();
    void StepByFrameRate();

    bool _firstEnabled = false;
    QualityLevel _lastQuality = QualityLevel::Beautiful;
    GraphicsLevel _lastGfxLevel = GraphicsLevel::Auto;
    std::shared_ptr<engine::Shader> _terrainSimple, _terrainNormal, _terrainBeautiful;
    std::shared_ptr<engine::Shader> _fogSimple, _fogNormal;
    engine::Ref<FrameRateCounter> _fps;
    float _fpsTimer = kFPSTime;
};

}  // namespace game
