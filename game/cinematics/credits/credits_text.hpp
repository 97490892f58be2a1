#pragma once
// The credit lines scrolling up after the last page; once the last line has passed its mark the
// book is told to close.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Transform;
}

namespace game {

class CreditsText : public engine::Component {
public:
    float speed = 0.3f;  // world units a second, upward
    engine::Ref<engine::Transform> lastObject;
    engine::Ref<engine::Transform> top;
    bool titleScreenOnEnd = false;

    static void DescribeFields(engine::Fields<CreditsText> f);

    void OnFrame() override;

private:
    engine::Routine TitleScreenLater();
};

}  // namespace game
