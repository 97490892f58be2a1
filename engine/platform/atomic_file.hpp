#pragma once
// Whole-file reads and crash-safe whole-file writes. A write goes to a temporary file beside the
// target, is flushed to the device, and is renamed over the target, so a crash or a kill at any
// moment leaves either the old or the new content under the target's name, never a mix.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The steps of an atomic write, in order. Tests stop a write before one of them to show that an
// interrupted save leaves a readable file.
enum class WriteStep {
    None,
    OpenTemporary,
    WriteFirstHalf,
    WriteSecondHalf,
    Flush,
    Close,
    Rename,
    SyncFolder
};

// Writes `content` to `path` atomically; false (with an error line) on failure. `stopBefore`
// abandons the write just before that step, as a crash would (the temporary file stays behind).
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                         WriteStep stopBefore = WriteStep::None);

// The whole file, or nothing when it does not exist or cannot be read (the latter is logged).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// The name of the temporary file a write to `path` uses.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

}  // namespace engine
