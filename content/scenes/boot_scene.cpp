#include "content/scenes/boot_scene.hpp"

#include <string>

#include "engine/object/log.hpp"
#include "engine/scene/world.hpp"

namespace content {

namespace {
// Logs once a second of play, so a headless run shows the frame loop is alive.
class BootTicker : public engine::Component {
public:
    void OnStart() override { StartRoutine(Tick()); }

private:
    engine::Routine Tick() {
        for (;;) {
            co_await engine::Seconds(1.0f);
            engine::Log::Info("Boot: " + std::to_string(time().frameCount()) + " frames");
        }
    }
};
}  // namespace

void RegisterBootScene(engine::SceneManager& scenes) {
    scenes.Register("Boot", 0, [](engine::Scene& scene) { scene.Create("Boot").Add<BootTicker>(); });
}

}  // namespace content
