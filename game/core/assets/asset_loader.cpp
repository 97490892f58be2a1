/*
 * Cuts each ".prefab" out of a content path from left to right, so "A.prefab/B.prefab" becomes
 * "A/B" and other paths return unchanged.
 */
#include "game/core/assets/asset_loader.hpp"

namespace game {

std::string AssetLoader::TemplatePath(std::string_view path) {
    constexpr std::string_view kSuffix = ".prefab";
    std::string out;
    out.reserve(path.size());
    for (size_t at = path.find(kSuffix); at != std::string_view::npos; at = path.find(kSuffix)) {
        out.append(path.substr(0, at));
        path.remove_prefix(at + kSuffix.size());
    }
    out.append(path);
    return out;
}

}  // namespace game
