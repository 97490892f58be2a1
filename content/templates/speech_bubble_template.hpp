#pragma once
// "Prefabs/SpeechBubble": the bubble every figure carries over its head, drawn in ink on paper like
// the rest of the sketchbook: a wobbly rounded outline around a paper fill with a tail toward the
// figure, dark capitals inside, opening with a springy scale. It stands in the world on a canvas
// scaled to the figures and turns to face the camera.
namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace content {

inline constexpr const char* kSpeechBubblePath = "Prefabs/SpeechBubble";
// How high above a figure's centre the bubble's tail ends, in world units.
inline constexpr float kSpeechBubbleHeight = 3.9f;

// Registers the template and its pictures.
void RegisterSpeechBubbleTemplate(engine::World& world);
// Builds a bubble on `root`.
void BuildSpeechBubble(engine::SceneObject& root);
// A bubble hung over `figure` (as the figure's template does).
engine::SceneObject& AddSpeechBubble(engine::SceneObject& figure);

}  // namespace content
