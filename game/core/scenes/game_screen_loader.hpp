#pragma once
// GameScreenLoader: on every playable scene, loads the in-level screen's scene "GameScreen" beside it.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace game {

class GameScreenLoader : public engine::Component {
public:
    static constexpr const char* kGameScreenScene = "GameScreen";
    static engine::Ref<GameScreenLoader> instance;

    void OnCreate() override;
};

}  // namespace game
