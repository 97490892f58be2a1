/*
 * Fills a world with everything the content side provides, by calling one register function after
 * another. Component types go in first, then texts, drawings, sounds, templates and scenes built
 * in code, and the content folder's files close the list. No state is kept here: everything lands
 * in the world that is passed in.
 */
#include "content/content.hpp"

#include "content/components/book_assets.hpp"
#include "content/components/ink_assets.hpp"
#include "content/components/interface_assets.hpp"
#include "content/components/lift_assets.hpp"
#include "content/components/pickup_assets.hpp"
#include "content/components/rain_assets.hpp"
#include "content/content_files.hpp"
#include "content/scenes/drawing_demo.hpp"
#include "content/scenes/effects_demo.hpp"
#include "content/scenes/figure_walk.hpp"
#include "content/scenes/level_look_demo.hpp"
#include "content/scenes/level_quality.hpp"
#include "content/scenes/received_drawing_demo.hpp"
#include "content/scenes/window_demo.hpp"
#include "content/sounds/egg_sounds.hpp"
#include "content/sounds/ice_sounds.hpp"
#include "content/sounds/music_tracks.hpp"
#include "content/templates/creature_rig.hpp"
#include "content/templates/distortion_rig.hpp"
#include "content/templates/frog_fire_rig.hpp"
#include "content/templates/fx_templates.hpp"
#include "content/templates/hatchling_rig.hpp"
#include "content/templates/line_templates.hpp"
#include "content/templates/snake_rig.hpp"
#include "content/templates/stickman_templates.hpp"
#include "content/templates/tool_rig.hpp"
#include "content/texts/canvas_texts.hpp"
#include "content/texts/dev_stickmen.hpp"
#include "content/texts/english.hpp"
#include "content/texts/npc_drawings.hpp"
#include "content/texts/sketchbook_texts.hpp"
#include "engine/scene/world.hpp"

namespace content {

// The content folder's name is looked up during this call, so an environment override has to be
// set before it. A new register call belongs above `RegisterContentFiles`, which has to stay at
// the end.
void RegisterAll(engine::World& world) {
    // Scenes and templates are put together from component types, so the types are made known
    // before anything that might use them.
    RegisterComponents(world.components());
    RegisterEnglish(world);
    RegisterCanvasTexts(world);
    RegisterSketchbookTexts(world);
    RegisterNPCDrawings(world);
    RegisterDevStickmen(world);
    RegisterSecretDrawings(world);
    RegisterMusicTracks(world);
    RegisterInterfaceAssets(world);
    RegisterBookAssets(world);
    RegisterEggSounds(world);
    RegisterIceSounds(world);
    RegisterPickupAssets(world);
    RegisterLiftAssets(world);
    RegisterRainAssets(world);
    RegisterInkAssets(world);
    RegisterLevelShaders(world);
    RegisterDistortionRig(world);
    RegisterToolRig(world);
    RegisterStickmanTemplates(world);
    RegisterLineTemplates(world);
    // The demo scenes get only the scene registry, while the asset and template functions get the
    // whole world.
    RegisterDrawingDemo(world.scenes());
    RegisterLevelLookDemo(world.scenes());
    RegisterFigureWalk(world.scenes());
    RegisterFXTemplates(world);
    RegisterCreatureRig(world);
    RegisterHatchlingRig(world);
    RegisterSnakeRig(world);
    RegisterFrogFireRig(world);
    RegisterEffectsDemo(world.scenes());
    RegisterWindowDemo(world.scenes());
    RegisterReceivedDrawingDemos(world.scenes());
    // Last: a scene written as a file is the scene of that name.
    RegisterContentFiles(world);
}

}  // namespace content
