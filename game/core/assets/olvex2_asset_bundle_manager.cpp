/*
 * Gives the shared bundle slot its single definition, initially null.
 */
#include "game/core/assets/olvex2_asset_bundle_manager.hpp"

namespace game {

std::shared_ptr<const engine::Bundle> Olvex2AssetBundleManager::downloadedAssetBundle;

}  // namespace game
