#include "game/actors/walk_target.hpp"

namespace game {

engine::Ref<WalkTarget> WalkTarget::instance;

}  // namespace game
