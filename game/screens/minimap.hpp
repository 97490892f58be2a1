#pragma once
// Minimap: the expansion's map panel over the level. Showing it stops time; its close returns to play
// through the in-level screen.
#include "engine/object/component.hpp"

namespace game {

class Minimap : public engine::Component {
public:
    virtual void Show();
    virtual void Hide();

    static void RegisterEntryPoints(engine::EntryPoints<Minimap> e) {
        e.add("Show", &Minimap::Show);
        e.add("Hide", &Minimap::Hide);
    }
};

}  // namespace game
