#pragma once
// Whole-file reads and crash-safe whole-file writes. A write goes to a temporary file beside the
// target, is flushed to the device, and is renamed over the target, so a crash or a kill at any
// moment leaves either the old or the new content under the target's name, never a mix.
//
// Temporary files are named "<target>.tmp.<pid>.<n>", so two writers never share one, and a
// program that holds its data folder alone can remove those a killed run left behind.
#include <filesystem>
#include <functional>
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

// Writes `content` to `path` atomically; false on failure. The failure is logged, or, when `error`
// is given, described there instead (for callers that log a repeated failure once). `stopBefore`
// abandons the write just before that step, as a crash would (the temporary file stays behind).
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                         WriteStep stopBefore = WriteStep::None, std::string* error = nullptr);

// Where a write to `path` must go so that a link stays a link and the file it leads to stays the one
// copy: `path` itself when it is no link; else the file at the end of the link (and of any link it
// leads to), when that lies inside `folder`. Nothing, with the reason in `error`, for a link that
// leads out of `folder` or nowhere: replacing it with a file would leave two copies that disagree.
std::optional<std::filesystem::path> WriteTarget(const std::filesystem::path& path,
                                                 const std::filesystem::path& folder, std::string& error);

// What a read found. A file that is there but cannot be read (no permission, a folder or a device
// in its place, a link that leads nowhere, an I/O error) is not a missing file: callers that would
// replace a missing file must leave such a one alone.
struct FileRead {
    enum class State { Missing, Read, Unreadable };
    State state = State::Missing;
    std::string text;   // the whole file when Read
    std::string error;  // why it could not be read when Unreadable

    bool unreadable() const { return state == State::Unreadable; }
};
FileRead ReadFile(const std::filesystem::path& path);

// The whole file, or nothing when it does not exist or cannot be read (the latter is logged).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Whether `candidate` is a temporary file of a write to some file in its folder.
bool IsTemporaryName(const std::filesystem::path& candidate);
// The name of the file whose write left the temporary file `candidate`; empty when it is none.
std::string TemporaryTarget(const std::filesystem::path& candidate);
// Removes, from `folder` itself (no subfolder, and nothing when `folder` is a link), the plain files
// (not links) that are temporary files of a write to a file whose name `ours` takes, and returns how
// many went. Only for a program that holds the folder alone: another writer's file in flight would go
// too. Files of other programs that happen to look alike are never touched.
int RemoveStaleTemporaries(const std::filesystem::path& folder,
                           const std::function<bool(std::string_view name)>& ours);

}  // namespace engine
