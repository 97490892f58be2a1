#include "game/core/text_localize.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/ui/localization.hpp"
#include "engine/ui/ui_label.hpp"

namespace game {

void TextLocalize::OnEnable() { OnLocalize(); }

void TextLocalize::OnLocalize() {
    text = GetComponent<engine::UILabel>();
    auto* label = text.get();
    if (!label) return;
    if (key.empty()) key = label->text;
    if (key.empty()) return;
    label->text = engine::Localization::Current().Get(key);
}

}  // namespace game
