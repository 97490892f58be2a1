/*
 * Each call asks anew, so callers must be ready for null every time.
 */
#include "game/actors/figure_cinematics.hpp"

#include "engine/scene/world.hpp"

namespace game {

FigureCamera* CinematicCamera() { return engine::Ask<FigureCamera>(); }
FigureCutscenes* Cutscenes() { return engine::Ask<FigureCutscenes>(); }

}  // namespace game
