#pragma once
// AndroidPreStart: the first scene makes sure the game may write the shared storage before anything
// reads or writes a save there. Granted (or unanswerable) goes straight on to the start-up scene;
// otherwise a panel waits, with a button that asks again or, once the system refuses to ask, opens the
// game's page in the system settings.
#include <string>

#include "engine/object/component.hpp"
#include "engine/object/entry_points.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class SceneObject;
struct PermissionCallbacks;
}  // namespace engine

namespace game {

class AndroidPreStart : public engine::Component {
public:
    static constexpr const char* kPermission = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr int kStartUpBuildIndex = 1;

    engine::Ref<engine::SceneObject> permissionPanel;

    void OnCreate() override;

    static void DescribeFields(engine::Fields<AndroidPreStart> f);

    void AllowPressed();
    void ExitPressed();
    // The three answers of a request; each only records whether asking again is still possible.
    void OnAllow(const std::string& permission);
    void OnDeny(const std::string& permission);
    void OnDenyAndNeverAskAgain(const std::string& permission);

    bool dontAskAgain() const { return _dontAskAgain; }

    static void RegisterEntryPoints(engine::EntryPoints<AndroidPreStart> e) {
        e.add("AllowPressed", &AndroidPreStart::AllowPressed);
        e.add("ExitPressed", &AndroidPreStart::ExitPressed);
    }

private:
    // Whether the permission is granted; a query the platform cannot answer is logged and counts as
    // granted, since the game can only go on.
    bool Granted();
    void Request();
    void LoadStartUp();
    engine::Routine WaitForPermission();

    bool _dontAskAgain = true;
};

}  // namespace game
