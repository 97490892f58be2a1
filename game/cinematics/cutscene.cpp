/*
 * Keeps the controller's cutscene list in step with this object's life, adding it on creation and
 * taking it out on destruction.
 */
#include "game/cinematics/cutscene.hpp"

#include <algorithm>

#include "game/cinematics/cutscene_controller.hpp"

namespace game {

void Cutscene::OnCreate() {
    if (CutsceneController::instance) CutsceneController::instance->TryAddCutscene(this);
}

void Cutscene::OnDestroy() {
    if (!CutsceneController::instance) return;
    auto& known = CutsceneController::instance->cutscenes;
    // Empty refs go in the same pass. Later entries move down, so an index kept from before may
    // name another cutscene.
    known.erase(std::remove_if(known.begin(), known.end(),
                               [this](const engine::Ref<Cutscene>& c) { return !c || c.get() == this; }),
                known.end());
}

void Cutscene::DescribeFields(engine::Fields<Cutscene> f) {
    f.add("skippable", &Cutscene::skippable);
    f.add("skipDelay", &Cutscene::skipDelay);
    f.add("instructions", &Cutscene::instructions);
}

}  // namespace game
