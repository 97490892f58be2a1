/*
 * Adds up frame time and fires one jet each time the interval is reached, going round the list and
 * starting again after the last.
 */
#include "content/props/jet_timer.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/time/time.hpp"
#include "game/creatures/fire/flame_jet.hpp"

namespace content {

void JetTimer::DescribeFields(engine::Fields<JetTimer> f) {
    f.add("jets", &JetTimer::jets).add("interval", &JetTimer::interval, 0.1f, 3600.0f);
}

void JetTimer::OnFrame() {
    if (jets.empty()) return;
    _elapsed += time().deltaTime();
    if (_elapsed < interval) return;
    // Time beyond the interval is dropped, so a long frame still fires one jet only.
    _elapsed = 0;
    if (_next >= jets.size()) _next = 0;
    if (const auto& jet = jets[_next++]) jet->Fire();
}

}  // namespace content
