#pragma once
// A zone that puts every townsperson inside into one mood, and gives each its own mood back when it
// leaves or when the zone is switched off, unless something else changed the mood meanwhile.
#include <array>
#include <optional>
#include <string_view>

#include "engine/object/component.hpp"
#include "game/records/enums.hpp"

namespace game {

class NPCMoodProximity : public engine::Component {
public:
    StickmanVariant mood = StickmanVariant::Default;
    bool persistent = false;  // also takes those already inside, every physics step

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // The type number of a townsperson's tag; 0 for any other tag.
    static int GetNumberFromTag(std::string_view stickmanString);
    // Gives every townsperson this zone holds in its mood back its default.
    void ResetAllStickmen();
    bool holds(int type) const { return _stickmanActive && (*_stickmanActive)[static_cast<size_t>(type)]; }

private:
    void TakeIn(engine::Collider& other);

    std::optional<std::array<bool, 7>> _stickmanActive;  // by type, while this zone holds it in its mood
};

}  // namespace game
