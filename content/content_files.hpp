#pragma once
// The content's files: scenes under levels/ and templates under templates/, read through the
// component registry, and pictures (drawing records) under pictures/. The folder is $OLVEX_CONTENT_DIR when
// set, else the source tree's content/ folder, compiled in, so the build tree and a fresh clone's build both
// find it.
#include <string>

#include "engine/scene/scene_file.hpp"

namespace engine {
class ComponentRegistry;
class World;
}  // namespace engine

namespace content {

std::string ContentFolder();

// Every component class a file may name: the engine's, the game's and the content's own.
void RegisterComponents(engine::ComponentRegistry& registry);

// Points the world at the content folder and registers every scene file in it.
void RegisterContentFiles(engine::World& world);

// Reads every scene and template file and builds each under an inactive holder, so none of it
// runs, and reads every picture file; every problem found, with its file and its place in the file.
// `files` counts what was read.
engine::ContentProblems CheckContent(engine::World& world, int* files = nullptr);
// The same for the content folder at `folder` (the expansion's, before it is packed into a bundle).
engine::ContentProblems CheckContentFolder(engine::World& world, const std::string& folder,
                                           int* files = nullptr);

}  // namespace content
