#pragma once
// DragonAttackAssigner: hands each dragon that announces itself the next attack point by the king,
// in order, while it answers the announcement.
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Transform;
}

namespace game {

class Message;

class DragonAttackAssigner : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> transforms;  // content: the points still to hand out

    static void DescribeFields(engine::Fields<DragonAttackAssigner> f) {
        f.add("transforms", &DragonAttackAssigner::transforms);
    }

    void OnStart() override;
    void OnDestroy() override;
    void OnDragonMessage(const Message& message);

private:
    bool _subscribed = false;
};

}  // namespace game
