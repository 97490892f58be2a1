/*
 * Colours the TextMesh on its own object black at start; without one it does nothing.
 */
#include "game/screens/placeholder_text.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/render/text_mesh.hpp"

namespace game {

void PlaceholderText::OnStart() {
    if (auto* text = GetComponent<engine::TextMesh>()) text->color = engine::Color::black();
}

}  // namespace game
