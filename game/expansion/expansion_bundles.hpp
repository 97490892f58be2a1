#pragma once
// ExpansionBundles: what the expansion asks of the content-bundle loader. The engine's loader
// answers unless a service offers itself in its place (tests script one).
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/scene_manager.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class World;
}

namespace game {

class ExpansionBundles {
public:
    virtual ~ExpansionBundles() = default;
    virtual void SetBaseAddress(const std::string& address) = 0;
    // Fetches the manifest, named after the platform.
    virtual std::shared_ptr<engine::AsyncOperation> Initialize() = 0;
    // The error text of the last download of `bundle`; empty when it had none.
    virtual std::string BundleError(std::string_view bundle) = 0;
    virtual std::shared_ptr<engine::AsyncOperation> LoadSceneAsync(const std::string& bundle,
                                                                   const std::string& scene,
                                                                   engine::LoadSceneMode mode) = 0;
    // The manifest's name on this platform.
    virtual std::string PlatformBundleName() = 0;

    // The offered service, else the engine's loader of `world`.
    static ExpansionBundles& Of(engine::World& world);
};

}  // namespace game
