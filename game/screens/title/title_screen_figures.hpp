#pragma once
// The player's own figures on the title screen. TitleScreenStickman puts the selected figure drawing
// on its object; TitleScreenFriend the selected friend, shown evil until the final antagonist falls,
// its idle animation run slower for a few seconds so that it moves out of step with the figure's.
// Without a saved drawing of its kind a figure stays empty.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"
#include "game/records/drawing_data.hpp"

namespace engine {
class Transform;
}

namespace game {

class StickmanDrawing;

// Makes a child named `name` on `figure`'s layer holding the selected drawing of `type`, completed;
// null when none is saved.
StickmanDrawing* PutOnSelectedDrawing(engine::Component& figure, DrawingType type, const char* name);

class TitleScreenStickman : public engine::Component {
public:
    static void DescribeFields(engine::Fields<TitleScreenStickman> f);
    bool enableAnimation = true;

    void OnStart() override;
    StickmanDrawing* drawing() const { return _stickmanDrawing.get(); }

private:
    engine::Ref<StickmanDrawing> _stickmanDrawing;
};

class TitleScreenFriend : public engine::Component {
public:
    static void DescribeFields(engine::Fields<TitleScreenFriend> f);
    static constexpr float kOffsetSpeed = 0.5f;
    static constexpr float kOffsetSeconds = 5.0f;

    // The evil friend's parts, inactive in the content.
    engine::Ref<engine::Transform> evilEyeLeft, evilEyeRight, evilHandLeft, evilHandRight, evilBodyFront,
        evilBodyBack;

    void OnStart() override;
    StickmanDrawing* drawing() const { return _stickmanDrawing.get(); }

private:
    void MakeEvil();
    engine::Routine OffsetAnimation();

    engine::Ref<StickmanDrawing> _stickmanDrawing;
};

}  // namespace game
