#include "game/core/assets/asset_loader.hpp"

namespace game {

std::string AssetLoader::TemplatePath(std::string_view path) {
    constexpr std::string_view kSuffix = ".prefab";
    if (path.size() >= kSuffix.size() && path.substr(path.size() - kSuffix.size()) == kSuffix)
        path.remove_suffix(kSuffix.size());
    return std::string(path);
}

}  // namespace game
