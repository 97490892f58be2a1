#pragma once
// What the seesaw asks of the fat bird hatched from a drawn egg: where to leap. The bird's object
// is tagged "FatBird" and the bird implements this; the seesaw reaches it as the sender of the bird's
// "start" message.
namespace engine {
class Transform;
}

namespace game {

class FatBirdTarget {
public:
    static constexpr const char* kTag = "FatBird";
    virtual void SetTarget(engine::Transform* target) = 0;

protected:
    ~FatBirdTarget() = default;
};

}  // namespace game
