#pragma once
// Olvex2AssetBundleManager: the one door through which the game's code loads assets by path at run
// time, from the application's built-in resources, and the slot where the cached-bundle screen puts
// the bundle it downloaded.
#include <memory>
#include <string_view>

#include "engine/scene/bundles/bundle.hpp"
#include "game/core/assets/asset_loader.hpp"

namespace game {

class Olvex2AssetBundleManager {
public:
    // Written by the cached-bundle screen after a successful download; nothing reads it yet.
    static std::shared_ptr<const engine::Bundle> downloadedAssetBundle;

    // The asset of type T at `assetName`, or null when none is stored there.
    template <class T>
    static std::shared_ptr<T> Load(engine::World& world, std::string_view assetName) {
        return AssetLoader::Load<T>(world, assetName);
    }
    // The T of the template at `assetName` with every template file extension taken out; null when
    // there is none.
    template <class T>
    static T* LoadComponent(engine::World& world, std::string_view assetName) {
        return AssetLoader::LoadComponent<T>(world, assetName);
    }
};

}  // namespace game
