#pragma once
// InteractTarget: the side of a tappable world object that a figure walks to and acts on. The world
// objects live above the figures, so they derive from this and the figure only ever sees this part.
#include <algorithm>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "game/records/enums.hpp"
#include "game/records/olvex_colors.hpp"

namespace game {

class PlayerTrigger;
class Stickman;

class InteractTarget : public engine::Component {
public:
    // The reach: the figure acts only while the player is inside it.
    engine::Ref<PlayerTrigger> playerTrigger;
    // Tools the object accepts; None means it is acted on bare-handed.
    std::vector<ToolType> supportedToolTypes;

    bool Supports(ToolType tool) const {
        return std::find(supportedToolTypes.begin(), supportedToolTypes.end(), tool) !=
               supportedToolTypes.end();
    }
    // Whether a tool may target the object now; the world's kinds switch interaction off and on.
    virtual bool interactionEnabled() const { return true; }
    // Whether the player stands inside the reach; false without one.
    bool PlayerInReach() const;

    // A hit at the action frame of the figure's action; `actor` is null for a bare-handed act.
    virtual void Interact(ToolType tool, float power, OlvexColor color, Stickman* actor) = 0;
    // Tints the object while it is the figure's target.
    virtual void SetTargeted(bool selected) = 0;
    // The settings a level file may give.
    static void DescribeFields(engine::Fields<InteractTarget> f);
};

}  // namespace game
