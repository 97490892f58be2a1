#pragma once
// The game's asset loader: assets and template components by path among the application's built-in
// resources. It sits low in the game so that effects and level objects can load through it; the
// expansion's downloaded assets are found by the same paths.
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/world.hpp"

namespace game {

class AssetLoader {
public:
    // The asset of type T stored at `path`, or null when there is none.
    template <class T>
    static std::shared_ptr<T> Load(engine::World& world, std::string_view path) {
        return world.resources().Load<T>(path);
    }

    // The first T on the template stored at `path` (its template file suffix dropped). The template is
    // built once and shared by every caller; null, with an error line, when nothing is stored there.
    template <class T>
    static T* LoadComponent(engine::World& world, std::string_view path) {
        return world.resources().LoadComponent<T>(world, TemplatePath(path));
    }

    // `path` without the template file suffix, as content paths may carry it: every occurrence goes.
    static std::string TemplatePath(std::string_view path);
};

}  // namespace game
