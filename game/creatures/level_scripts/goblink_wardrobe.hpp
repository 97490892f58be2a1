#pragma once
// A goblin model whose armour pieces are cycled through: each piece is a parent whose children are
// its alternatives, one shown at a time.
#include "engine/object/component.hpp"
#include "engine/object/entry_points.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class GoblinkWardrobe : public engine::Component {
public:
    engine::Ref<engine::Transform> helmetStud, hornLeft, hornRight, pauldronLeft, pauldronRight, tunic;
    engine::Ref<engine::SceneObject> vNeck;
    engine::Ref<engine::Transform> weapon;

    void ChangeHelmetStud() { Show(helmetStud, _helmetStudIndex); }
    void ChangeHorns() {
        Show(hornLeft, _hornLeftIndex);
        Show(hornRight, _hornRightIndex);
    }
    void ChangePauldrons() {
        Show(pauldronLeft, _pauldronLeftIndex);
        Show(pauldronRight, _pauldronRightIndex);
    }
    void ChangeTunic() { Show(tunic, _tunicIndex); }
    void ChangeWeapon() { Show(weapon, _weaponIndex); }
    void ToggleVNeck();

    static void RegisterEntryPoints(engine::EntryPoints<GoblinkWardrobe> e) {
        e.add("ChangeHelmetStud", &GoblinkWardrobe::ChangeHelmetStud);
        e.add("ChangeHorns", &GoblinkWardrobe::ChangeHorns);
        e.add("ChangePauldrons", &GoblinkWardrobe::ChangePauldrons);
        e.add("ChangeTunic", &GoblinkWardrobe::ChangeTunic);
        e.add("ChangeWeapon", &GoblinkWardrobe::ChangeWeapon);
        e.add("ToggleVNeck", &GoblinkWardrobe::ToggleVNeck);
    }

private:
    // Moves on to the next alternative and shows it alone; a piece without alternatives shows nothing.
    static void Show(engine::Ref<engine::Transform>& piece, int& index);

    int _helmetStudIndex = 0, _hornLeftIndex = 0, _hornRightIndex = 0, _pauldronLeftIndex = 0,
        _pauldronRightIndex = 0, _tunicIndex = 0, _weaponIndex = 0;
};

}  // namespace game
