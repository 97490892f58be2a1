/*
 * Steps an armour piece's children round in a ring and switches the vNeck object on or off.
 */
#include "game/creatures/level_scripts/goblink_wardrobe.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"

namespace game {

void GoblinkWardrobe::Show(engine::Ref<engine::Transform>& piece, int& index) {
    if (!piece) return;
    const int count = piece->childCount();
    if (count == 0) return;  // nothing to cycle through, and no modulo by zero
    // With three children, index 2 becomes (2 + 1) % 3 = 0, back to the first.
    index = (index + 1) % count;
    for (int i = 0; i < count; ++i) piece->GetChild(i)->sceneObject().SetActive(i == index);
}

void GoblinkWardrobe::ToggleVNeck() {
    if (vNeck) vNeck->SetActive(!vNeck->activeInHierarchy());
}

}  // namespace game
