#pragma once
// InkFountain: drips a trail of ink sprites behind a moving object, one each time it has moved a
// little, scattered across its way. The drops are not kept: their templates see to their going.
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Transform;
}

namespace game {

class InkFountain : public engine::Component {
public:
    engine::Ref<engine::Transform> inkSprite, inkSprite2;  // the two drops, picked at random
    engine::Vector3 lastPos{0.0f};                         // where the last drop fell
    float distanceThreshold = 0.25f;                       // movement that drops the next one
    float widthParam = 2;                                  // width of the trail
    float yMod = 0.05f;                                    // largest lift of a drop

    static void DescribeFields(engine::Fields<InkFountain> f);

    void OnStart() override;
    void OnFrame() override;

private:
    void Drip();
};

}  // namespace game
