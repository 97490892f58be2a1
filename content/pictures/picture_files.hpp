#pragma once
// The stand-in art as drawing records: the same records the player's saved and received drawings
// are, one file a picture under "<content folder>/pictures/", named by its path without ".json"
// ("Interface/heart"). A file is checked before it is read by the game's record reader, so a damaged
// one is named with the place inside it that is wrong, and nothing bad reaches a painter or a mesh.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/scene_file.hpp"
#include "game/records/drawing_data.hpp"

namespace engine {
class World;
}

namespace content {

// Nothing the content draws comes near these; a picture past them is refused as damaged.
inline constexpr size_t kMaxPictureStrokes = 4096;
inline constexpr size_t kMaxPicturePoints = 100000;  // over all its strokes
inline constexpr float kMaxPictureCoordinate = 1e5f;
inline constexpr float kMaxPictureThickness = 1000.0f;

// "<content folder>/pictures/PATH.json"; empty when `path` could leave that folder.
std::string PictureFile(std::string_view path);

// The picture in `text` (the file `fileName`). A stroke that is wrong (a member of the wrong kind, a
// number not finite or out of range) is left out; a text that is not a drawing record, or is past the
// limits, gives nothing. Each problem is noted and logged as a warning "FILE: WHERE: WHAT".
std::optional<game::DrawingData> ParsePicture(std::string_view text, const std::string& fileName,
                                              engine::ContentProblems* problems = nullptr);
std::optional<game::DrawingData> ReadPictureFile(const std::string& file,
                                                 engine::ContentProblems* problems = nullptr);
// The picture at `path`, read once and kept in the world's resources; null when there is none.
std::shared_ptr<const game::DrawingData> LoadPicture(engine::World& world, std::string_view path);
// The picture at `path` read afresh, or an empty record of kind `type` when there is none.
game::DrawingData ReadPicture(std::string_view path, game::DrawingType type);

// The record as the game writes it, with one stroke to a line so a file reads and compares well.
std::string WritePicture(const game::DrawingData& picture);

}  // namespace content
