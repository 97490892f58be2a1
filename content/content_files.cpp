/*
 * Connects the content folder on disk with the engine. It finds the folder, tells the component
 * registry which types exist, points the world's resources and scenes at the folder, and can check
 * the files by loading and building them. The check depends on the registration: files are built
 * in a real world, so the component types should be registered there first. Problems are gathered
 * in a list rather than stopping the check, and what was built for one file is destroyed before
 * the next is built.
 */
#include "content/content_files.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "content/components/book_pieces.hpp"
#include "content/components/glacier_pieces.hpp"
#include "content/components/interface_pieces.hpp"
#include "content/components/level_pieces.hpp"
#include "content/components/sketchbook_cutscene.hpp"
#include "content/pictures/picture_files.hpp"
#include "content/props/breakable_look.hpp"
#include "content/props/ink_prop.hpp"
#include "content/props/jet_timer.hpp"
#include "content/props/level_exit.hpp"
#include "content/props/liquid_look.hpp"
#include "content/props/plain_mesh.hpp"
#include "content/props/tiled_block.hpp"
#include "content/scenes/intro_camera.hpp"
#include "engine/app/engine_components.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/world.hpp"
#include "game/actors/damage_creature_trigger.hpp"
#include "game/actors/damage_player_trigger.hpp"
#include "game/actors/patrol_point_group.hpp"
#include "game/actors/player.hpp"
#include "game/actors/player_messenger_trigger.hpp"
#include "game/actors/player_trigger.hpp"
#include "game/actors/player_trigger_persistent.hpp"
#include "game/actors/speech/speech_bubble.hpp"
#include "game/actors/walk_target.hpp"
#include "game/bosses/level_scripts/level8_puzzle_controller.hpp"
#include "game/bosses/level_scripts/level8_puzzle_pit.hpp"
#include "game/cinematics/camera_zoom_zone.hpp"
#include "game/cinematics/credits/credits_controller.hpp"
#include "game/cinematics/credits/credits_scene.hpp"
#include "game/cinematics/credits/credits_stickman.hpp"
#include "game/cinematics/credits/credits_text.hpp"
#include "game/cinematics/cutscene.hpp"
#include "game/cinematics/cutscene_controller.hpp"
#include "game/cinematics/cutscene_trigger.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/cinematics/npcs/npc.hpp"
#include "game/core/messaging/message_publisher.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/music/dynamic_music.hpp"
#include "game/core/music/music_controller.hpp"
#include "game/core/quality/frame_rate_counter.hpp"
#include "game/core/quality/quality_manager.hpp"
#include "game/core/scenes/game_screen_loader.hpp"
#include "game/core/text_localize.hpp"
#include "game/creatures/ambient/cockroach.hpp"
#include "game/creatures/creature_message_on_death.hpp"
#include "game/creatures/enemies/enemy_frog.hpp"
#include "game/creatures/enemies/enemy_piranha.hpp"
#include "game/creatures/enemies/enemy_pit_rat.hpp"
#include "game/creatures/enemies/enemy_rat.hpp"
#include "game/creatures/enemies/enemy_red_dragon.hpp"
#include "game/creatures/enemies/tongue_target.hpp"
#include "game/creatures/fire/enemy_fire_column.hpp"
#include "game/creatures/fire/enemy_flame_rock.hpp"
#include "game/creatures/fire/flame_jet.hpp"
#include "game/creatures/fire/flamerock_attack_trigger.hpp"
#include "game/creatures/goblin_king.hpp"
#include "game/creatures/hatchlings/bird.hpp"
#include "game/creatures/hatchlings/dragon.hpp"
#include "game/creatures/hatchlings/dragon_attack_assigner.hpp"
#include "game/creatures/hatchlings/fat_bird.hpp"
#include "game/creatures/hatchlings/feather.hpp"
#include "game/creatures/ink/ink_ball.hpp"
#include "game/creatures/ink/ink_ball_shooter.hpp"
#include "game/creatures/ink/ink_fountain.hpp"
#include "game/creatures/ink/ink_spider.hpp"
#include "game/creatures/ink/ink_spike_bolt.hpp"
#include "game/creatures/ink/ink_spike_ring.hpp"
#include "game/creatures/ink/ink_tendrils.hpp"
#include "game/creatures/ink/rising_ink.hpp"
#include "game/creatures/ink/spawn_from_ink.hpp"
#include "game/creatures/ink/spider_spawner.hpp"
#include "game/creatures/nest.hpp"
#include "game/creatures/snakes/enemy_snake.hpp"
#include "game/creatures/snakes/rock_snake.hpp"
#include "game/creatures/snakes/snake_hole.hpp"
#include "game/creatures/snakes/snake_triggers.hpp"
#include "game/drawing/canvas/color_picker.hpp"
#include "game/drawing/canvas/draw_canvas.hpp"
#include "game/drawing/canvas/thickness_button.hpp"
#include "game/drawing/canvas/thickness_button_panel.hpp"
#include "game/drawing/canvas/ui_canvas_draw.hpp"
#include "game/drawing/canvas/ui_color_button.hpp"
#include "game/drawing/canvas/ui_draw_bar.hpp"
#include "game/drawing/canvas/ui_draw_controls.hpp"
#include "game/drawing/canvas/ui_name_drop_down.hpp"
#include "game/drawing/canvas/ui_name_field.hpp"
#include "game/drawing/canvas/ui_pencil_bar.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/drawing/ui_drawing.hpp"
#include "game/drawn_items/eggs/egg_drawing.hpp"
#include "game/drawn_items/eggs/egg_effect.hpp"
#include "game/drawn_items/ice/ice_drawing.hpp"
#include "game/drawn_items/ice/iceable_bounds.hpp"
#include "game/drawn_items/ice/iceable_creature_bounds.hpp"
#include "game/drawn_items/ice/iceable_fade.hpp"
#include "game/drawn_items/ice/iceable_waterfall.hpp"
#include "game/drawn_items/leaves/leaf_drawing.hpp"
#include "game/drawn_items/leaves/tree_glow.hpp"
#include "game/drawn_items/liquids/bubble_manager.hpp"
#include "game/drawn_items/liquids/ink_destroy.hpp"
#include "game/drawn_items/liquids/ink_patch.hpp"
#include "game/drawn_items/liquids/ink_positioner.hpp"
#include "game/drawn_items/liquids/ink_trigger.hpp"
#include "game/drawn_items/liquids/liquids.hpp"
#include "game/drawn_items/liquids/water_patch.hpp"
#include "game/drawn_items/power/converter_box.hpp"
#include "game/drawn_items/power/powerable.hpp"
#include "game/drawn_items/power/wire_drawing.hpp"
#include "game/drawn_items/power/wire_maker.hpp"
#include "game/drawn_items/power/wireable.hpp"
#include "game/drawn_items/rain/lantern.hpp"
#include "game/drawn_items/rain/rain_drawing.hpp"
#include "game/drawn_items/rain/rain_effect.hpp"
#include "game/drawn_items/rain/rainable.hpp"
#include "game/drawn_items/watering_can.hpp"
#include "game/expansion/activate_puzzle_object_trigger.hpp"
#include "game/expansion/complete_puzzle_on_enter.hpp"
#include "game/expansion/core_loader.hpp"
#include "game/expansion/destroy_if_completed.hpp"
#include "game/expansion/destroy_if_not_completed.hpp"
#include "game/expansion/destroy_if_pencil_collected.hpp"
#include "game/expansion/destroy_one_child.hpp"
#include "game/expansion/dlc_loading_screen.hpp"
#include "game/expansion/dlc_manager.hpp"
#include "game/expansion/dlc_set_spawn_point.hpp"
#include "game/expansion/door_trigger.hpp"
#include "game/fx/blocks/generate_tiled_uv.hpp"
#include "game/fx/blocks/generate_tiled_uv_quad.hpp"
#include "game/fx/constraints/billboard.hpp"
#include "game/fx/lines/anchored_line_renderer.hpp"
#include "game/fx/lines/landmark.hpp"
#include "game/fx/lines/local_line_renderer.hpp"
#include "game/interface/ui_sound_controller.hpp"
#include "game/screens/desktop/steam_share_canvas.hpp"
#include "game/screens/drop_downs/ui_chapter_complete_drop_down.hpp"
#include "game/screens/drop_downs/ui_confirm_delete_drop_down.hpp"
#include "game/screens/drop_downs/ui_drop_down.hpp"
#include "game/screens/drop_downs/ui_explain_share_drop_down.hpp"
#include "game/screens/drop_downs/ui_first_collect_drop_down.hpp"
#include "game/screens/drop_downs/ui_share_drop_down.hpp"
#include "game/screens/game_screen.hpp"
#include "game/screens/gifts/gift_triggers.hpp"
#include "game/screens/letterbox.hpp"
#include "game/screens/level_manager.hpp"
#include "game/screens/loading/bundle_loading_screen.hpp"
#include "game/screens/loading/scene_load_manager.hpp"
#include "game/screens/menus/ui_death_menu.hpp"
#include "game/screens/menus/ui_facebook_url.hpp"
#include "game/screens/menus/ui_pause_menu.hpp"
#include "game/screens/menus/ui_settings_menu.hpp"
#include "game/screens/presentation/transition_black.hpp"
#include "game/screens/presentation/ui_white_flash.hpp"
#include "game/screens/sketchbook/ui_sketch_book_entry.hpp"
#include "game/screens/sketchbook/ui_sketchbook_tab.hpp"
#include "game/screens/title/new_game_menu.hpp"
#include "game/screens/title/title_screen_figures.hpp"
#include "game/screens/title/title_screen_manager.hpp"
#include "game/screens/title/ui_log_in_button.hpp"
#include "game/screens/title/ui_rate_game.hpp"
#include "game/screens/ui_heart_bar.hpp"
#include "game/screens/ui_inventory_bar.hpp"
#include "game/screens/ui_puzzle.hpp"
#include "game/screens/ui_receive_drawing_screen.hpp"
#include "game/screens/ui_save_notice.hpp"
#include "game/screens/ui_sketchbook.hpp"
#include "game/services/achievement_trigger.hpp"
#include "game/startup/android_pre_start.hpp"
#include "game/startup/first_scene_picker.hpp"
#include "game/startup/startup.hpp"
#include "game/world/breakables/battery_chest.hpp"
#include "game/world/breakables/choppable_sign.hpp"
#include "game/world/breakables/choppable_snake_skull.hpp"
#include "game/world/breakables/choppable_turtle_back.hpp"
#include "game/world/breakables/choppable_wall_spike.hpp"
#include "game/world/breakables/choppable_wood_fence.hpp"
#include "game/world/breakables/destructible_floor.hpp"
#include "game/world/breakables/heart_fountain.hpp"
#include "game/world/breakables/interactable_barrier.hpp"
#include "game/world/breakables/interactable_miner.hpp"
#include "game/world/breakables/toy_chest.hpp"
#include "game/world/checkpoints/checkpoint.hpp"
#include "game/world/checkpoints/respawn_manager.hpp"
#include "game/world/collectibles/collect_pencil.hpp"
#include "game/world/collectibles/fake_heart_crystal.hpp"
#include "game/world/collectibles/fake_puzzle_piece.hpp"
#include "game/world/collectibles/heart_collect.hpp"
#include "game/world/collectibles/heart_crystal.hpp"
#include "game/world/collectibles/heart_spawner.hpp"
#include "game/world/collectibles/page_fragments.hpp"
#include "game/world/collectibles/puzzle_piece.hpp"
#include "game/world/collectibles/sketchbook_collectible.hpp"
#include "game/world/doors/castle_gate.hpp"
#include "game/world/doors/door.hpp"
#include "game/world/doors/metal_bar_gate.hpp"
#include "game/world/doors/mimic_door.hpp"
#include "game/world/doors/rib_gate.hpp"
#include "game/world/doors/tendril_strike.hpp"
#include "game/world/generic_interactable.hpp"
#include "game/world/glue/add_force_on_start.hpp"
#include "game/world/glue/callback_trigger.hpp"
#include "game/world/glue/campfire_trigger.hpp"
#include "game/world/glue/cave_in.hpp"
#include "game/world/glue/destroy_if_not_ios.hpp"
#include "game/world/glue/destroy_object_with_tag.hpp"
#include "game/world/glue/destroy_objects_trigger.hpp"
#include "game/world/glue/destroy_rocks_trigger.hpp"
#include "game/world/glue/destroy_self_on_message.hpp"
#include "game/world/glue/disable_on_start.hpp"
#include "game/world/glue/disable_self_on_message.hpp"
#include "game/world/glue/event_list_trigger.hpp"
#include "game/world/glue/wall_spike_falling.hpp"
#include "game/world/interactable_bounds.hpp"
#include "game/world/interactable_destructable.hpp"
#include "game/world/level_scripts/fishing_rod.hpp"
#include "game/world/level_scripts/miner_puzzle_level2.hpp"
#include "game/world/lockboxes/hanging_cage.hpp"
#include "game/world/lockboxes/lockbox.hpp"
#include "game/world/lockboxes/lockbox_cage.hpp"
#include "game/world/machines/drill_cart.hpp"
#include "game/world/machines/drill_destroy_zone.hpp"
#include "game/world/machines/drill_kill_trigger.hpp"
#include "game/world/machines/dynamite.hpp"
#include "game/world/machines/dynamite_box.hpp"
#include "game/world/machines/interact_button_box.hpp"
#include "game/world/machines/interact_launcher.hpp"
#include "game/world/machines/interact_switch.hpp"
#include "game/world/machines/powered_interactable.hpp"
#include "game/world/machines/track_switch.hpp"
#include "game/world/visibility/cloth_fade.hpp"
// Lifts and rides.
#include "game/bosses/level_scripts/puzzle_controller_intro.hpp"
#include "game/bosses/level_scripts/puzzle_controller_level1.hpp"
#include "game/creatures/ambient/cloud.hpp"
#include "game/world/machines/control_panel.hpp"
#include "game/world/machines/elevator.hpp"
#include "game/world/machines/elevator_gear_box.hpp"
#include "game/world/machines/lift_cart.hpp"
#include "game/world/machines/lift_zone.hpp"
#include "game/world/machines/mechanical_bridge.hpp"
#include "game/world/machines/pipe_puncture_animation.hpp"
#include "game/world/machines/pressure_plate.hpp"
#include "game/world/machines/seesaw.hpp"
#include "game/world/npcs/interactable_npc.hpp"
#include "game/world/rides/pipe_inside.hpp"
#include "game/world/rides/teleporter.hpp"
#include "game/world/rides/waterfall_slide_point.hpp"
#include "game/world/rocks/choppable_glacier_rock.hpp"
#include "game/world/rocks/choppable_rock.hpp"
#include "game/world/rocks/drill_choppable_rock.hpp"
#include "game/world/rocks/glacier.hpp"
#include "game/world/rocks/rock_crumble.hpp"
#include "game/world/swordable_creature.hpp"
#include "game/world/trees/dead_tree.hpp"
#include "game/world/trees/farmer_tree.hpp"
#include "game/world/trees/metal_tree.hpp"
#include "game/world/trees/tree_behavior.hpp"
#include "game/world/trees/tree_of_life.hpp"
#include "game/world/weather/weather_pole.hpp"

#ifndef OLVEX_CONTENT_DIR
// Used when the build defines no folder of its own. The value is a relative path, so it is
// resolved against the directory the program is started in.
#define OLVEX_CONTENT_DIR "content"
#endif

namespace content {

// Picks the content folder in three steps: the environment variable, then the folder compiled in,
// then plain "content" if the build named none. With the variable set to "/data/content" the
// levels are looked for in "/data/content/levels"; with it unset and no build setting, in
// "content/levels". The folder is not checked for existence, and the environment is read again on
// each call, so two calls agree only while the variable stays the same.
std::string ContentFolder() {
    // The environment variable and the macro share a name but are separate things: one is read
    // while the program runs, the other is fixed when it is compiled.
    const char* set = std::getenv("OLVEX_CONTENT_DIR");
    // `getenv` gives null for an unset variable, so the pointer is tested before its first
    // character is read. A variable set to nothing counts as unset. The text is copied into a
    // string, because the pointer belongs to the environment and a later change to it may
    // invalidate the pointer.
    return (set && *set) ? std::string(set) : std::string(OLVEX_CONTENT_DIR);
}

// Makes the component types known to the registry, the engine's first and then the game's and the
// content's. Each type is passed as a template argument, so its header has to be included above
// and a removed class shows up as a compile error here. Nothing is created at this point:
// `SketchbookCutscene`, for instance, subscribes to its channel only when an instance gets
// `OnStart`. A new component that files are to place needs a line here; the groups only help the
// reader.
void RegisterComponents(engine::ComponentRegistry& registry) {
    engine::RegisterEngineComponents(registry);
    // Types with a platform in their name, such as this one, `DestroyIfNotIOS` and
    // `SteamShareCanvas`, are added without any platform condition. The list is therefore the same
    // in every build, and a scene file may mention them whatever it is built for.
    registry.Add<game::AndroidPreStart>();
    registry.Add<game::DLCManager>();
    registry.Add<game::DLCLoadingScreen>();
    registry.Add<game::CoreLoader>();
    // The expansion's rooms: their doors and the objects kept by completion keys.
    registry.Add<game::DoorTrigger>();
    registry.Add<game::DestroyIfCompleted>();
    registry.Add<game::DestroyIfNotCompleted>();
    registry.Add<game::DestroyIfPencilCollected>();
    registry.Add<game::DestroyOneChild>();
    registry.Add<game::CompletePuzzleOnEnter>();
    registry.Add<game::ActivatePuzzleObjectTrigger>();
    registry.Add<game::DLCSetSpawnPoint>();
    registry.Add<game::BundleLoadingScreen>();
    registry.Add<game::FirstScenePicker>();
    registry.Add<game::Startup>();
    registry.Add<game::TextLocalize>();

    // The interface: its screens, menus and their parts.
    registry.Add<game::ColorPicker>();
    registry.Add<game::FrameRateCounter>();
    // `SketchbookCutscene` waits for an instance of this type before it opens the book, so a room
    // that uses the cutscene needs a game screen as well.
    registry.Add<game::GameScreen>();
    registry.Add<game::Letterbox>();
    registry.Add<game::NewGameMenu>();
    registry.Add<game::QualityManager>();
    registry.Add<game::ThicknessButton>();
    registry.Add<game::ThicknessButtonPanel>();
    // Some types have no include named after them, this one among them, and so do `SwampBubble`,
    // `TrackPiece`, `SnakeBiteTrigger` and `DevStickmanShareTrigger`. They come in through a
    // header that they share with other classes, so an include that looks unused by its name may
    // still be needed.
    registry.Add<game::TitleScreenFriend>();
    registry.Add<game::TitleScreenManager>();
    registry.Add<game::TitleScreenStickman>();
    registry.Add<game::TransitionBlack>();
    registry.Add<game::UICanvasDraw>();
    registry.Add<game::UIColorButton>();
    registry.Add<game::UIConfirmDeleteDropDown>();
    registry.Add<game::UIChapterCompleteDropDown>();
    registry.Add<game::UIFirstCollectDropDown>();
    registry.Add<game::UIDeathMenu>();
    registry.Add<game::UIDrawBar>();
    registry.Add<game::UIDrawControls>();
    registry.Add<game::UIDrawing>();
    registry.Add<game::UIDropDown>();
    registry.Add<game::UIHeartBar>();
    registry.Add<game::UIInventoryBar>();
    registry.Add<game::UILogInButton>();
    registry.Add<game::UINameDropDown>();
    registry.Add<game::UINameField>();
    registry.Add<game::UIPauseMenu>();
    registry.Add<game::UIPencilBar>();
    registry.Add<game::UIPuzzle>();
    registry.Add<game::UIReceiveDrawingScreen>();
    registry.Add<game::SteamShareCanvas>();
    registry.Add<game::UISaveNotice>();
    registry.Add<game::UISettingsMenu>();
    registry.Add<game::UISketchBookEntry>();
    registry.Add<game::UISketchbook>();
    registry.Add<game::UISketchbookTab>();
    registry.Add<game::UISoundController>();
    registry.Add<game::UIWhiteFlash>();
    // The content's own interface pieces.
    registry.Add<InterfaceAtlas>();
    // Names without the `game::` prefix are the content's own classes and resolve inside this
    // namespace. The prefix shows which side a component comes from.
    registry.Add<OverlayFade>();
    registry.Add<PuzzleAtlas>();
    registry.Add<RenderTextureTarget>();
    // The world's scenes: the content's own props and scripts, and the game classes they place.
    registry.Add<InkLine>();
    registry.Add<InkWash>();
    registry.Add<IntroCameraOpening>();
    // Needs a `Messenger` as well: its `OnStart` subscribes only if the messenger's instance
    // already exists by then.
    registry.Add<SketchbookCutscene>();
    registry.Add<LevelExit>();
    registry.Add<JetTimer>();
    registry.Add<PlainMesh>();
    registry.Add<game::Billboard>();
    registry.Add<game::DrawCanvas>();
    registry.Add<game::DrawingManager>();
    registry.Add<game::GameScreenLoader>();
    registry.Add<game::MainCamera>();
    registry.Add<game::Messenger>();
    registry.Add<game::Player>();
    registry.Add<game::PlayerTrigger>();
    registry.Add<game::SceneLoadManager>();
    registry.Add<game::SpeechBubble>();
    registry.Add<game::WalkTarget>();
    // The creatures, and the liquids they meet in the levels.
    registry.Add<game::Cockroach>();
    registry.Add<game::CreatureMessageOnDeath>();
    // The enemies: their attack and contact volumes and the patrols they walk.
    registry.Add<game::DamagePlayerTrigger>();
    registry.Add<game::EnemyPitRat>();
    registry.Add<game::EnemyRat>();
    registry.Add<game::PatrolPointGroup>();
    registry.Add<game::PlayerTriggerPersistent>();
    registry.Add<game::SwordableCreature>();
    // Frogs on their lily pads, and the fire hazards: columns, flame rocks and their fire, jets.
    registry.Add<game::AnchoredLineRenderer>();
    registry.Add<game::EnemyFrog>();
    registry.Add<game::TongueTarget>();
    registry.Add<game::EnemyFireColumn>();
    registry.Add<game::EnemyFlameRock>();
    registry.Add<game::FlamerockAttackTrigger>();
    registry.Add<game::FlameJet>();
    registry.Add<game::InteractableDestructable>();
    registry.Add<game::InkPatch>();
    registry.Add<game::Liquids>();
    registry.Add<LiquidLook>();
    // Power: drawn wires, their boxes and the machines they drive.
    registry.Add<game::ConverterBox>();
    registry.Add<game::Powerable>();
    registry.Add<game::PoweredInteractable>();
    registry.Add<game::WireDrawing>();
    registry.Add<game::WireMaker>();
    registry.Add<game::Wireable>();
    registry.Add<BreakableLook>();
    registry.Add<game::InteractableBounds>();
    // The pick-ups, the drawing-reactive objects and the levels' glue.
    registry.Add<game::CollectPencil>();
    registry.Add<game::FakeHeartCrystal>();
    registry.Add<game::FakePuzzlePiece>();
    registry.Add<game::HeartCollect>();
    registry.Add<game::HeartCrystal>();
    registry.Add<game::HeartSpawner>();
    registry.Add<game::PageFragments>();
    registry.Add<game::PuzzlePiece>();
    registry.Add<game::SketchbookCollectible>();
    registry.Add<game::GenericInteractable>();
    registry.Add<game::MessagePublisher>();
    registry.Add<game::AddForceOnStart>();
    registry.Add<game::CallbackTrigger>();
    registry.Add<game::CampfireTrigger>();
    registry.Add<game::CaveIn>();
    registry.Add<game::DestroyIfNotIOS>();
    registry.Add<game::DestroyObjectWithTag>();
    registry.Add<game::DestroyObjectsTrigger>();
    registry.Add<game::DestroyRocksTrigger>();
    registry.Add<game::DestroySelfOnMessage>();
    registry.Add<game::DisableOnStart>();
    registry.Add<game::DisableSelfOnMessage>();
    registry.Add<game::EventListTrigger>();
    registry.Add<game::WallSpikeFalling>();
    // Eggs: the drawn kind, its volume and the nests that hatch it.
    registry.Add<game::EggDrawing>();
    registry.Add<game::EggEffect>();
    registry.Add<game::Nest>();
    // Egg eaters: ground snakes with their mouth and turning volumes, snake holes and rock snakes.
    registry.Add<game::EnemySnake>();
    registry.Add<game::RockSnake>();
    registry.Add<game::SnakeBiteTrigger>();
    registry.Add<game::SnakeFlipperTrigger>();
    registry.Add<game::SnakeHole>();

    // Rain: the drawn kind, its volume and the receivers it soaks.
    registry.Add<game::RainDrawing>();
    registry.Add<game::RainEffect>();
    registry.Add<game::Rainable>();
    registry.Add<game::RainableAnimationTrigger>();
    registry.Add<game::Lantern>();

    // Ice: the drawn kind, the receivers it freezes and the frog arena's weather pole.
    registry.Add<game::IceDrawing>();
    registry.Add<game::IceableBounds>();
    registry.Add<game::IceableCreatureBounds>();
    registry.Add<game::IceableFade>();
    registry.Add<game::IceableWaterfall>();
    registry.Add<game::WeatherPole>();
    // Hatchlings: the nests' feathers, the carrier and fat birds, the dragons, their attack points
    // and the goblin king they count for.
    registry.Add<game::Bird>();
    registry.Add<game::Dragon>();
    registry.Add<game::DragonAttackAssigner>();
    registry.Add<game::FatBird>();
    registry.Add<game::Feather>();
    registry.Add<game::GoblinKing>();

    // Leaves and the trees they feed, their glow, the ink and swamp objects, and the watering can.
    registry.Add<game::BubbleManager>();
    registry.Add<game::InkDestroy>();
    registry.Add<game::InkPositioner>();
    registry.Add<game::InkTrigger>();
    registry.Add<game::LeafDrawing>();
    registry.Add<game::SwampBubble>();
    registry.Add<game::TreeBehavior>();
    registry.Add<game::TreeGlow>();
    registry.Add<game::WaterPatch>();
    registry.Add<game::WateringCan>();

    // The breakables, and level 2's miner and fishing rod.
    registry.Add<game::BatteryChest>();
    registry.Add<game::ChoppableSign>();
    registry.Add<game::ChoppableSnakeSkull>();
    registry.Add<game::ChoppableTurtleBack>();
    registry.Add<game::ChoppableWallSpike>();
    registry.Add<game::ChoppableWoodFence>();
    registry.Add<game::DestructibleFloor>();
    registry.Add<game::HeartFountain>();
    registry.Add<game::InteractableBarrier>();
    registry.Add<game::InteractableMiner>();
    registry.Add<game::ToyChest>();
    registry.Add<game::FishingRod>();
    registry.Add<game::MinerPuzzleLevel2>();
    // The trees that grow, the clouds over the first level, and the intro's and first level's stories.
    registry.Add<game::Cloud>();
    registry.Add<game::DeadTree>();
    registry.Add<game::FarmerTree>();
    registry.Add<game::MetalTree>();
    registry.Add<game::PuzzleControllerIntro>();
    registry.Add<game::PuzzleControllerLevel1>();
    registry.Add<game::TreeOfLife>();

    // Doors and gates, lockboxes and cages, and level 8's scripts and creatures.
    registry.Add<game::CastleGate>();
    registry.Add<game::DamagePlayerTrigger>();
    registry.Add<game::Door>();
    registry.Add<game::EnemyPiranha>();
    registry.Add<game::EnemyRedDragon>();
    registry.Add<game::HangingCage>();
    registry.Add<game::Level8PuzzleController>();
    registry.Add<game::Level8PuzzlePit>();
    registry.Add<game::Lockbox>();
    registry.Add<game::LockboxCage>();
    registry.Add<game::MetalBarGate>();
    registry.Add<game::MimicDoor>();
    registry.Add<game::RibGate>();
    registry.Add<game::TendrilStrike>();

    // "Level 1": its built parts, rocks, pencil, checkpoints, townspeople, cutscene and music.
    registry.Add<Fog>();
    registry.Add<GroundTiles>();
    registry.Add<OpeningPan>();
    registry.Add<RockLook>();
    registry.Add<RopeLook>();
    registry.Add<TiledBlock>();
    registry.Add<game::CameraZoomZone>();
    registry.Add<game::Checkpoint>();
    registry.Add<game::ChoppableGlacierRock>();  // dressed as a rock, so its look can name it
    registry.Add<game::ChoppableRock>();
    registry.Add<game::RockCrumble>();
    registry.Add<game::Cutscene>();
    registry.Add<game::CutsceneController>();
    registry.Add<game::CutsceneTrigger>();
    registry.Add<game::DamageCreatureTrigger>();
    registry.Add<game::DynamicMusic>();
    registry.Add<game::GenerateTiledUV>();
    registry.Add<game::GenerateTiledUVQuad>();
    registry.Add<game::InteractableNPC>();
    registry.Add<game::Landmark>();
    registry.Add<game::LocalLineRenderer>();
    registry.Add<game::MusicController>();
    registry.Add<game::NPC>();
    registry.Add<game::PlayerMessengerTrigger>();
    registry.Add<game::RespawnManager>();

    // The picture books: the level select, the credits and their music.
    registry.Add<BackToFront>();
    registry.Add<LoadSavesFirst>();
    registry.Add<PaperPiece>();
    registry.Add<WashBelow>();
    registry.Add<game::CreditsController>();
    registry.Add<game::CreditsScene>();
    registry.Add<game::CreditsStickman>();
    registry.Add<game::CreditsText>();
    registry.Add<game::LevelManager>();

    // The glacier ride: its floe, its rocks and the dust they burst into, and its script.
    registry.Add<GlacierRideScript>();
    registry.Add<PaintedParticles>();
    registry.Add<game::Glacier>();

    // The mine: its tracks and drill cart, the walls it bores through, the powered buttons, levers
    // and launchers, and the dynamite with its plunger.
    registry.Add<game::DrillCart>();
    registry.Add<game::DrillChoppableRock>();
    registry.Add<game::DrillDestroyZone>();
    registry.Add<game::DrillKillTrigger>();
    registry.Add<game::Dynamite>();
    registry.Add<game::DynamiteBox>();
    registry.Add<game::InteractButtonBox>();
    registry.Add<game::InteractLauncher>();
    registry.Add<game::InteractSwitch>();
    registry.Add<game::TrackPiece>();
    registry.Add<game::TrackSwitch>();

    // Lifts and rides: elevators and their gear boxes, lift carts and the pipe puncture, the
    // seesaw, pressure plates, bridges and the control panel, teleporters, waterfall slides and the
    // pipe ride.
    registry.Add<game::ControlPanel>();
    registry.Add<game::Elevator>();
    registry.Add<game::ElevatorGearBox>();
    registry.Add<game::LiftCart>();
    registry.Add<game::LiftZone>();
    registry.Add<game::MechanicalBridge>();
    registry.Add<game::PipeInside>();
    registry.Add<game::PipePunctureAnimation>();
    registry.Add<game::PressurePlate>();
    registry.Add<game::Seesaw>();
    registry.Add<game::Teleporter>();
    registry.Add<game::WaterfallSlidePoint>();
    // Achievements, the gifts a level hides, the sharing panels, the rate prompt and the social button.
    registry.Add<game::AchievementTrigger>();
    registry.Add<game::DevStickmanShareTrigger>();
    registry.Add<game::EasterEggDrawingShareTrigger>();
    registry.Add<game::SharingTutorialTrigger>();
    registry.Add<game::UIExplainShareDropDown>();
    registry.Add<game::UIShareDropDown>();
    registry.Add<game::UIRateGame>();
    registry.Add<game::UIFacebookURL>();

    // The ink hazards: enemies raised from puddles, tendrils, spiders, spikes, balls and floods.
    registry.Add<game::InkBall>();
    registry.Add<game::InkBallShooter>();
    registry.Add<game::InkFountain>();
    registry.Add<game::InkSpider>();
    registry.Add<game::InkSpikeBolt>();
    registry.Add<game::InkSpikeRing>();
    registry.Add<game::InkTendrils>();
    registry.Add<game::RisingInk>();
    registry.Add<game::SpawnFromInk>();
    registry.Add<game::SpiderSpawner>();
    registry.Add<game::ClothFade>();
}

// Points the world at the content folder. It should run after the scenes built in code are
// registered, since a scene file is meant to win over a built scene of the same name. Only the
// "levels" folder is registered as scenes; templates and pictures get no registration of their own
// here.
void RegisterContentFiles(engine::World& world) {
    // Looked up once and kept, so the resources and the scenes are given the same folder.
    const std::string folder = ContentFolder();
    world.resources().SetContentFolder(folder);
    // For the folder "content" this registers "content/levels". The slash is added here, so the
    // folder's name needs none at its end.
    world.scenes().RegisterFolder(folder + "/levels");
}

namespace {
// Lists the ".json" files in a folder, with or without its subfolders, in a fixed order. A folder
// that is missing or cannot be opened gives an empty list instead of an exception, so content
// without a "pictures" folder, for example, simply has no pictures to check. The paths returned
// begin with `folder` as it was passed in, which lets the template check cut that part off again.
std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& folder, bool recursive) {
    std::vector<std::filesystem::path> out;
    // The code is not read afterwards. Passing it selects the overloads that report an error
    // through it instead of throwing, both for opening the folder and for asking about an entry.
    std::error_code ec;
    // Shared by both loops below, so the flat and the recursive listing accept the same files.
    auto take = [&](const std::filesystem::directory_entry& e) {
        // A directory called "old.json" is left out by the first test, and so is an entry whose
        // type cannot be found out, because the call then returns false. The extension is compared
        // exactly: "room.json" is taken, "room.JSON" and "room.json.bak" are not.
        if (e.is_regular_file(ec) && e.path().extension() == ".json") out.push_back(e.path());
    };
    // The two iterators are different types, so they cannot be chosen with one expression and each
    // has its own loop.
    if (recursive) {
        for (auto& e : std::filesystem::recursive_directory_iterator(folder, ec)) take(e);
    } else {
        for (auto& e : std::filesystem::directory_iterator(folder, ec)) take(e);
    }
    // Directory iteration has no specified order, so sorting is what makes the checks run and the
    // problems appear in the same order each time. Paths are compared part by part and not as
    // plain text: "a/z.json" comes before "a.json", because the part "a" is less than the part
    // "a.json".
    std::sort(out.begin(), out.end());
    return out;
}
}  // namespace

// Checks the folder that `ContentFolder` finds at this moment, which is the one
// `RegisterContentFiles` used as long as the environment has not changed in between. `files` is
// passed on as it is and may be null.
engine::ContentProblems CheckContent(engine::World& world, int* files) {
    return CheckContentFolder(world, ContentFolder(), files);
}

// Checks a content folder in three passes: scenes, templates, then pictures. Scenes and templates
// are loaded, built in the given world and destroyed again, so mistakes that only show during
// building are found too; pictures are only read. A bad file adds to the list and the check moves
// on, so one run covers the whole folder. An empty result does not prove that files were found: a
// wrong folder gives no problems either, and only a count of 0 in `files` tells the two apart.
engine::ContentProblems CheckContentFolder(engine::World& world, const std::string& contentFolder,
                                           int* files) {
    engine::ContentProblems problems;
    const std::filesystem::path folder = contentFolder;
    // The check works in the world's active scene, or in one made for it if there is none. Its
    // objects therefore sit beside whatever that scene already holds until each holder is
    // destroyed.
    engine::Scene& scratch = world.scenes().EnsureActiveScene();
    // One counter runs through all three passes: 2 scenes, 5 templates and 3 pictures give 10.
    int count = 0;
    // Makes the parent under which one file is built. The return type has to be written out:
    // without it the lambda would deduce a plain object and try to return a copy instead of the
    // object the world holds. Whoever calls this has to destroy the holder.
    auto held = [&]() -> engine::SceneObject& {
        engine::SceneObject& holder = world.CreateObject("Content check", &scratch);
        // Switched off while it is still empty, so whatever is built later hangs under an inactive
        // parent from the start. Switching it off after the build would leave a time in which the
        // checked objects sit under an active one.
        holder.SetActive(false);
        return holder;
    };
    // Only files directly in "levels" are checked: "levels/cave.json" is, "levels/old/cave.json"
    // is not.
    for (const auto& path : FilesUnder(folder / "levels", false)) {
        // Counted before loading, so a file that fails to load or is of the wrong kind is
        // included. With three files, one of them unreadable, the count is still 3.
        ++count;
        // `Load` gets the problem list to write its own findings to, so the test below only skips
        // the file and adds nothing.
        auto file = engine::SceneFile::Load(path.string(), &problems);
        if (!file) continue;
        // A template here is reported and not built. The test comes before the holder is made, so
        // leaving early leaves nothing behind to destroy.
        if (file->isTemplate()) {
            problems.push_back({path.string(), "", "a template file among the scenes"});
            continue;
        }
        // Each file gets a new holder, which keeps everything built from it under one object.
        engine::SceneObject& holder = held();
        // The scene's objects are built into the scratch scene but placed under the holder, so
        // they can be removed together while the rest of the active scene stays.
        file->BuildScene(scratch, &holder.transform(), &problems);
        // Destroyed at once and not at some later point, so the next file is not built while this
        // one's objects are still around. With many levels this also keeps them from piling up
        // during the check.
        world.DestroyImmediate(&holder);
    }
    // Kept in a variable because it is used twice: as the folder to search, and as the base from
    // which each template's expected name is worked out.
    const std::filesystem::path templates = folder / "templates";
    // Subfolders are searched here, unlike for the scenes, because a template's folder is part of
    // its name.
    for (const auto& path : FilesUnder(templates, true)) {
        ++count;
        auto file = engine::SceneFile::Load(path.string(), &problems);
        if (!file) continue;
        // Works out the name a template must have from where it lies. "templates/fx/spark.json"
        // becomes "fx/spark.json" relative to the folder, then "fx/spark" without its extension.
        // Only the last extension goes, so "spark.v2.json" gives "spark.v2". `generic_string`
        // writes forward slashes on every platform, so the comparison with the name inside the
        // file does not depend on the system's own separator.
        std::string expected =
            std::filesystem::relative(path, templates).replace_extension().generic_string();
        // The reverse of the test in the scene pass: each kind of file is accepted only in its own
        // folder.
        if (!file->isTemplate()) {
            problems.push_back({path.string(), "", "a scene file among the templates"});
            continue;
        }
        // A wrong name is reported, but there is no `continue`, so the template is still built and
        // its other problems are found in the same run. A file at "fx/spark" that calls itself
        // "spark" gets this entry plus any that the build adds. The comparison is exact, including
        // upper and lower case.
        if (file->name() != expected) {
            problems.push_back({path.string(), "template",
                                "names itself '" + file->name() + "' but lies at '" + expected + "'"});
        }
        engine::SceneObject& holder = held();
        // Unlike `BuildScene`, which is only given a parent, `FillTemplate` fills an object that
        // already exists, so the root is made here first. It takes the name from inside the file,
        // even when that name was just reported as wrong.
        engine::SceneObject& root = world.CreateObject(file->name(), &scratch);
        // The root is moved under the inactive holder before it is filled, so nothing is added to
        // it while it stands on its own in the active scene. It also means that destroying the
        // holder removes the root.
        root.transform().SetParent(&holder.transform(), false);
        // `BeginBuild` and `EndBuild` enclose the filling and have to stay paired. An early
        // `continue` or `return` put between them would leave the world in its building state for
        // the files that follow.
        world.BeginBuild();
        file->FillTemplate(root, &problems);
        // The build is closed before the holder is destroyed, so the template's objects still
        // exist when the world ends it.
        world.EndBuild();
        world.DestroyImmediate(&holder);
    }
    // Pictures are read as the painters and the ink props read them, so what passes here paints.
    for (const auto& path : FilesUnder(folder / "pictures", true)) {
        ++count;
        // Only the problems matter here, so what the reader returns is dropped. No holder is
        // needed, because no scene object is made for a picture.
        ReadPictureFile(path.string(), &problems);
    }
    // The count is optional, so a caller that only wants the problems can pass null. It is written
    // once, after all three passes, and does not show progress while the check runs.
    if (files) *files = count;
    return problems;
}

}  // namespace content
