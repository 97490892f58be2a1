#pragma once
// An advisory lock on a folder (flock on the folder itself), held while the object lives: two
// programs on one data folder would each save over the other's progress, so the second is told.
// The lock goes with the process, also when it is killed, so a crash never leaves a folder locked.
#include <filesystem>
#include <string>

namespace engine {

class FolderLock {
public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock without waiting; false, with the reason in `error`, when another holds it
    // (`heldElsewhere` then reads true) or the folder cannot be opened.
    bool Take(const std::filesystem::path& folder, std::string* error = nullptr);
    bool held() const { return _fd >= 0; }
    bool heldElsewhere() const { return _heldElsewhere; }

private:
    int _fd = -1;
    bool _heldElsewhere = false;
};

}  // namespace engine
