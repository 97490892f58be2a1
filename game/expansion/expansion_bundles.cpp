#include "game/expansion/expansion_bundles.hpp"

#include "engine/object/log.hpp"
#include "engine/scene/bundles/bundle_loader.hpp"
#include "engine/scene/world.hpp"

namespace game {

namespace {
class EngineBundles final : public ExpansionBundles {
public:
    explicit EngineBundles(engine::World& world) : _loader(engine::BundleLoader::Of(world)) {}
    void SetBaseAddress(const std::string& address) override {
        std::string error;
        // A refused address leaves none set, so the next fetch reports it as the download's error.
        if (!_loader.SetBaseAddress(address, &error)) engine::Log::Error(error);
    }
    std::shared_ptr<engine::AsyncOperation> Initialize() override { return _loader.Initialize(); }
    std::string BundleError(std::string_view bundle) override {
        std::string error;
        _loader.GetLoadedBundle(bundle, &error);
        return error;
    }
    std::shared_ptr<engine::AsyncOperation> LoadSceneAsync(const std::string& bundle,
                                                           const std::string& scene,
                                                           engine::LoadSceneMode mode) override {
        return _loader.LoadSceneAsync(bundle, scene, mode);
    }
    std::string PlatformBundleName() override { return engine::BundleLoader::PlatformBundleName(); }

private:
    engine::BundleLoader& _loader;
};

// Kept as a world system, so each world has its own and a new world starts clean.
class EngineBundlesSystem final : public engine::System {
public:
    explicit EngineBundlesSystem(engine::World& world) : bundles(world) {}
    EngineBundles bundles;
};
}  // namespace

ExpansionBundles& ExpansionBundles::Of(engine::World& world) {
    if (auto* offered = world.providers().Find<ExpansionBundles>()) return *offered;
    return world.system<EngineBundlesSystem>().bundles;
}

}  // namespace game
