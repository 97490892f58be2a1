/*
 * Defines the one shared instance and offers the tap sound to content.
 */
#include "game/actors/walk_target.hpp"

#include "engine/audio/audio_clip.hpp"

namespace game {

engine::Ref<WalkTarget> WalkTarget::instance;

void WalkTarget::DescribeFields(engine::Fields<WalkTarget> f) { f.add("sound", &WalkTarget::sound); }

}  // namespace game
