#pragma once
// TextLocalize: fills the label on its object with the text of `key` in the chosen language, and again
// whenever the language changes. A label without a key uses the text written into it as its key.
#include <string>

#include "engine/object/component.hpp"
#include "engine/object/entry_points.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class UILabel;
}

namespace game {

class TextLocalize : public engine::Component {
public:
    engine::Ref<engine::UILabel> text;
    std::string key;

    void OnEnable() override;
    void OnLocalize();

    static void DescribeFields(engine::Fields<TextLocalize> f);

    static void RegisterEntryPoints(engine::EntryPoints<TextLocalize> e) {
        e.add("OnLocalize", &TextLocalize::OnLocalize);
    }
};

}  // namespace game
