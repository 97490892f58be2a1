#pragma once
// FirstScenePicker: once the save data has been read, opens the first real scene: the intro for a new
// player, the level select when a received drawing waits, else the title screen. A scene change that
// does not start is tried again every second.
#include <cstddef>
#include <string>

#include "engine/object/component.hpp"
#include "engine/time/routine.hpp"

namespace game {

class FirstScenePicker : public engine::Component {
public:
    static constexpr float kRetrySeconds = 1.0f;

    void OnCreate() override;

    // The choice for a save with the intro done or not, the numbers of saved stickmen and friends,
    // and whether a received drawing waits.
    static std::string ChooseScene(bool introComplete, size_t stickmen, size_t friends, bool receivedDrawing);
    // The choice for the save data and sharing service of now; an absent drawing set counts as empty.
    static std::string ChooseScene();

    bool loaded() const { return _loaded; }

private:
    engine::Routine Pick();
    bool _loaded = false;
};

}  // namespace game
