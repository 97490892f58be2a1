#pragma once
// "SketchbookLevel": the room after the first chapter where the sketchbook is found. The figure
// stands on a bare floor; the book is handed over as the room opens, and its Done leads on to the
// level-select book.
namespace engine {
class SceneManager;
}  // namespace engine

namespace content {

inline constexpr const char* kSketchbookLevelScene = "SketchbookLevel";

void RegisterSketchbookLevel(engine::SceneManager& scenes);

}  // namespace content
