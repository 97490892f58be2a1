#include "engine/app/engine_components.hpp"

#include "engine/anim/animator.hpp"
#include "engine/anim/tween_color.hpp"
#include "engine/anim/tween_position.hpp"
#include "engine/anim/tween_rotation.hpp"
#include "engine/anim/tween_scale.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/cloth.hpp"
#include "engine/physics/joint.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/skinned_mesh_renderer.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/ui/ui_anchor.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_center_on_child.hpp"
#include "engine/ui/ui_event_listener.hpp"
#include "engine/ui/ui_grid.hpp"
#include "engine/ui/ui_hit_box.hpp"
#include "engine/ui/ui_input.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_panel.hpp"
#include "engine/ui/ui_progress_bar.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/ui/ui_scroll_view.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_widget.hpp"
#include "engine/ui/ui_world_canvas.hpp"
#include "engine/ui/ui_wrap_content.hpp"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Add<Animator>();
    registry.Add<AudioListener>();
    registry.Add<AudioSource>();
    registry.Add<BoxCollider>();
    registry.Add<Camera>();
    registry.Add<CapsuleCollider>();
    registry.Add<Cloth>();
    registry.Add<FixedJoint>();
    registry.Add<HingeJoint>();
    registry.Add<Light>();
    registry.Add<LineRenderer>();
    registry.Add<MeshCollider>();
    registry.Add<MeshFilter>();
    registry.Add<MeshRenderer>();
    registry.Add<ParticleSystem>();
    registry.Add<Rigidbody>();
    registry.Add<SkinnedMeshRenderer>();
    registry.Add<SphereCollider>();
    registry.Add<SpringJoint>();
    registry.Add<SpriteRenderer>();
    registry.Add<TextMesh>();
    registry.Add<TweenPosition>();
    registry.Add<TweenRotation>();
    registry.Add<TweenScale>();
    registry.Add<TweenColor>();
    registry.Add<TweenAlpha>();
    registry.Add<UIAnchor>();
    registry.Add<UIAtlas>();
    registry.Add<UIButton>();
    registry.Add<UICenterOnChild>();
    registry.Add<UIDragScrollView>();
    registry.Add<UIEventListener>();
    registry.Add<UIGrid>();
    registry.Add<UIHitBox>();
    registry.Add<UIInput>();
    registry.Add<UILabel>();
    registry.Add<UIPanel>();
    registry.Add<UIProgressBar>();
    registry.Add<UIWidget>();
    registry.Add<UIRoot>();
    registry.Add<UIScrollView>();
    registry.Add<UISlider>();
    registry.Add<UISprite>();
    registry.Add<UIWorldCanvas>();
    registry.Add<UIWrapContent>();
}

}  // namespace engine
