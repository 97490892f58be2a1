#pragma once
// CutsceneActor: a holder of animator requests that content calls by name: each call stores its name
// and value and raises the matching needs-update flag for whoever reads them.
#include <string>

#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"

namespace game {

class CutsceneActor : public engine::Component {
public:
    bool triggerNeedsUpdate = false;
    bool boolNeedsUpdate = false;
    bool floatNeedsUpdate = false;
    bool intNeedsUpdate = false;
    bool movementNeedsUpdate = false;
    bool stateNeedsUpdate = false;
    std::string triggerName;
    std::string boolName;
    std::string floatName;
    std::string intName;
    bool boolValue = false;
    float floatValue = 0;
    int intValue = 0;
    engine::Vector3 movementTarget{0.0f};
    int state = 0;

    void SetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    void SetFloat(const std::string& name, float value);
    void SetInt(const std::string& name, int value);
    void SetMovement(const engine::Vector3& position);
    void SetState(int value);

    static void RegisterEntryPoints(engine::EntryPoints<CutsceneActor> e) {
        e.add("SetTrigger", &CutsceneActor::SetTrigger);
        e.add("SetState", &CutsceneActor::SetState);
    }
};

}  // namespace game
