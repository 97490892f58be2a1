/*
 * Opens the folder itself and takes an exclusive flock on that descriptor. A non-negative `_fd`
 * marks the lock as held, and closing it in the destructor lets it go.
 */
#include "engine/platform/folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

FolderLock::~FolderLock() {
    if (_fd >= 0) ::close(_fd);
}

bool FolderLock::Take(const std::filesystem::path& folder, std::string* error) {
    // An object that already holds a lock keeps it and reports success without looking at
    // `folder`.
    if (_fd >= 0) return true;
    _heldElsewhere = false;
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = "cannot open " + folder.string() + ": " + std::strerror(errno);
        return false;
    }
    // EINTR means a signal interrupted the call, so it is tried again; only EWOULDBLOCK means
    // another holder.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        _heldElsewhere = errno == EWOULDBLOCK;
        if (error) {
            *error = _heldElsewhere ? "another program is using the data folder " + folder.string()
                                    : "cannot lock " + folder.string() + ": " + std::strerror(errno);
        }
        ::close(fd);
        return false;
    }
    _fd = fd;
    return true;
}

}  // namespace engine
