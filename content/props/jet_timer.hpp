#pragma once
// The cave's clock for its flame jets: each jet is fired in turn, one every `interval` seconds, so
// the way through has a rhythm the player can learn.
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"
#include "game/creatures/fire/flame_jet.hpp"

namespace content {

class JetTimer : public engine::Component {
public:
    std::vector<engine::Ref<game::FlameJet>> jets;
    float interval = 3;  // seconds between one jet's firing and the next one's

    void OnFrame() override;

    static void DescribeFields(engine::Fields<JetTimer> f);

private:
    float _elapsed = 0;
    size_t _next = 0;
};

}  // namespace content
