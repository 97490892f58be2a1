#include "engine/platform/atomic_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/object/log.hpp"

namespace engine {
namespace {

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

void LogFailure(const std::filesystem::path& path, const char* what) {
    Log::Error("Could not write " + path.string() + " (" + what + "): " + std::strerror(errno));
}

// Makes the rename itself durable; without it a power cut can bring the old name back.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    return temp;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content, WriteStep stopBefore) {
    const std::filesystem::path temp = TemporaryPathFor(path);
    if (stopBefore == WriteStep::OpenTemporary) return false;
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        LogFailure(path, "open");
        return false;
    }
    auto abandon = [&](const char* what) {
        if (what) LogFailure(path, what);
        ::close(fd);
        if (what) ::unlink(temp.c_str());
        return false;
    };
    size_t half = content.size() / 2;
    if (stopBefore == WriteStep::WriteFirstHalf) return abandon(nullptr);
    if (!WriteAll(fd, content.data(), half)) return abandon("write");
    if (stopBefore == WriteStep::WriteSecondHalf) return abandon(nullptr);
    if (!WriteAll(fd, content.data() + half, content.size() - half)) return abandon("write");
    if (stopBefore == WriteStep::Flush) return abandon(nullptr);
    if (::fsync(fd) != 0) return abandon("flush");
    if (stopBefore == WriteStep::Close) return abandon(nullptr);
    if (::close(fd) != 0) {
        LogFailure(path, "close");
        ::unlink(temp.c_str());
        return false;
    }
    if (stopBefore == WriteStep::Rename) return false;
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        LogFailure(path, "rename");
        ::unlink(temp.c_str());
        return false;
    }
    if (stopBefore == WriteStep::SyncFolder) return true;
    SyncFolder(path.parent_path());
    return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Could not read " + path.string() + ": " + std::strerror(errno));
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        Log::Error("Could not read " + path.string());
        return std::nullopt;
    }
    return std::move(text).str();
}

}  // namespace engine
