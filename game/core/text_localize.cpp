#include "game/core/text_localize.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/ui/localization.hpp"
#include "engine/ui/ui_label.hpp"

namespace game {

// Here, where the label's class is whole: the header only names it.
void TextLocalize::DescribeFields(engine::Fields<TextLocalize> f) {
    f.add("text", &TextLocalize::text).add("key", &TextLocalize::key);
}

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
