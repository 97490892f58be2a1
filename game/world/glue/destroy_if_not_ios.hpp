#pragma once
// DestroyIfNotIOS: content that only one phone platform shows; this platform is not it, so the object
// goes as soon as it first appears.
#include "engine/object/component.hpp"

namespace game {

class DestroyIfNotIOS : public engine::Component {
public:
    void OnStart() override;
};

}  // namespace game
