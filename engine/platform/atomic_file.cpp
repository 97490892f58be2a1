/*
 * Writes go through a uniquely named temporary, and reads tell a missing file from one that cannot
 * be read. NextTemporaryPath builds the temporary names and TemporaryTarget takes them apart again
 * for the sweep in RemoveStaleTemporaries, so the two must change together. WriteFileAtomically
 * does not look at links: a caller that wants a link kept asks WriteTarget first and passes on its
 * answer. The only state shared between calls is the counter behind the temporary names.
 */
#include "engine/platform/atomic_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "engine/object/log.hpp"

namespace engine {
namespace {

// One write may take fewer bytes than asked: of 10 bytes it may take 6, and the next turn offers
// the last 4. A size of 0 succeeds without a call, as for the first half of a one-byte file.
bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            // A signal came before any byte was taken, so the same range is offered again.
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; without it a power cut can bring the old name back.
void SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the working folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A name no other write of this process or of another one uses at the same time.
std::filesystem::path NextTemporaryPath(const std::filesystem::path& path) {
    static std::atomic<unsigned long> counter{0};
    std::filesystem::path temp = path;
    // Appending with += keeps the temporary in the target's own folder, since a rename cannot
    // cross file systems. The first write of "a.json" by process 412 gives "a.json.tmp.412.1".
    temp += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(++counter);
    return temp;
}

bool AllDigits(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content, WriteStep stopBefore,
                         std::string* error) {
    const std::filesystem::path temp = NextTemporaryPath(path);
    auto fail = [&](const char* what, int code) {
        std::string line = "Could not write " + path.string() + " (" + what + "): " + std::strerror(code);
        if (error)
            *error = std::move(line);
        else
            Log::Error(line);
        return false;
    };
    if (stopBefore == WriteStep::OpenTemporary) return false;
    // O_EXCL refuses a name that already exists, so a file left by an earlier process with the
    // same id is not overwritten.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return fail("open", errno);
    auto abandon = [&](const char* what) {
        // Taken first, because close and unlink may overwrite errno.
        int code = errno;
        ::close(fd);
        if (!what) return false;  // a crash leaves the temporary file behind
        ::unlink(temp.c_str());
        return fail(what, code);
    };
    // Two halves let a stop leave a partly written file: 5 bytes are split into 2 and 3.
    size_t half = content.size() / 2;
    if (stopBefore == WriteStep::WriteFirstHalf) return abandon(nullptr);
    if (!WriteAll(fd, content.data(), half)) return abandon("write");
    if (stopBefore == WriteStep::WriteSecondHalf) return abandon(nullptr);
    if (!WriteAll(fd, content.data() + half, content.size() - half)) return abandon("write");
    if (stopBefore == WriteStep::Flush) return abandon(nullptr);
    // The data must reach the device before the rename, or a power cut could leave the new name on
    // incomplete content.
    if (::fsync(fd) != 0) return abandon("flush");
    if (stopBefore == WriteStep::Close) return abandon(nullptr);
    // A close can still report a write error. The descriptor must not be closed twice, so this
    // path does not go through abandon.
    if (::close(fd) != 0) {
        int code = errno;
        ::unlink(temp.c_str());
        return fail("close", code);
    }
    if (stopBefore == WriteStep::Rename) return false;
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int code = errno;
        ::unlink(temp.c_str());
        return fail("rename", code);
    }
    // The new content already stands under its name here, so even this stop reports success.
    if (stopBefore == WriteStep::SyncFolder) return true;
    SyncFolder(path.parent_path());
    return true;
}

FileRead ReadFile(const std::filesystem::path& path) {
    FileRead result;
    struct stat link {};
    // lstat looks at the link itself, so a link that leads nowhere gets past this check and fails
    // at the open, as Unreadable and not as Missing.
    if (::lstat(path.c_str(), &link) != 0) {
        // Nothing there, or a plain file where a folder on the way should be: no file either way.
        if (errno == ENOENT || errno == ENOTDIR) return result;
        result.state = FileRead::State::Unreadable;
        result.error = std::strerror(errno);
        return result;
    }
    // Set ahead, so that the early returns below need only fill in the reason.
    result.state = FileRead::State::Unreadable;
    // Opened without following a link that leads nowhere, and never blocking on a pipe.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        result.error = std::strerror(errno);
        return result;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        result.error = S_ISDIR(st.st_mode) ? "a folder is in its place" : "not a plain file";
        ::close(fd);
        return result;
    }
    std::string text;
    // The size is only a hint for the buffer; the loop reads until the end, also when the file has
    // grown since.
    if (st.st_size > 0) text.reserve(static_cast<size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            result.error = std::strerror(errno);
            ::close(fd);
            return result;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    result.state = FileRead::State::Read;
    result.text = std::move(text);
    return result;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    FileRead read = ReadFile(path);
    if (read.unreadable()) Log::Error("Could not read " + path.string() + ": " + read.error);
    if (read.state != FileRead::State::Read) return std::nullopt;
    return std::move(read.text);
}

std::optional<std::filesystem::path> WriteTarget(const std::filesystem::path& path,
                                                 const std::filesystem::path& folder, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
    fs::path target = fs::weakly_canonical(path, ec);
    if (ec || fs::is_symlink(fs::symlink_status(target, ec)) || !fs::exists(target, ec)) {
        error = "it is a link that leads nowhere";
        return std::nullopt;
    }
    fs::path inside = fs::weakly_canonical(folder, ec);
    // For the folder "/data", "/data/save/a.json" gives "save/a.json", while "/data2/a.json" gives
    // "../data2/a.json" and is refused by its first part.
    fs::path relative = ec ? fs::path() : target.lexically_relative(inside);
    if (relative.empty() || *relative.begin() == "..") {
        error =
            "it is a link to " + target.string() + ", outside " + folder.string() + ", not written through";
        return std::nullopt;
    }
    return target;
}

std::string TemporaryTarget(const std::filesystem::path& candidate) {
    // "<target>.tmp.<pid>.<n>": two numbers after ".tmp", and a target name before it.
    std::string name = candidate.filename().string();
    std::string_view rest = name;
    // Cuts the part after the last dot off `rest` and returns it. Without a dot it returns an
    // empty part, which AllDigits refuses.
    auto lastPart = [&rest]() -> std::string_view {
        size_t dot = rest.rfind('.');
        if (dot == std::string_view::npos) return {};
        std::string_view part = rest.substr(dot + 1);
        rest = rest.substr(0, dot);
        return part;
    };
    // "a.json.tmp.412.7" yields "7", then "412", and leaves "a.json.tmp" in `rest`.
    if (!AllDigits(lastPart()) || !AllDigits(lastPart())) return {};
    // More than 4 characters means that a name stands before ".tmp"; ".tmp.412.7" is refused.
    if (rest.size() <= 4 || !rest.ends_with(".tmp")) return {};
    return std::string(rest.substr(0, rest.size() - 4));
}

bool IsTemporaryName(const std::filesystem::path& candidate) { return !TemporaryTarget(candidate).empty(); }

int RemoveStaleTemporaries(const std::filesystem::path& folder,
                           const std::function<bool(std::string_view name)>& ours) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(folder, ec))) return 0;
    int removed = 0;
    fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    // An error while stepping ends the sweep without a throw, and the count so far is returned.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        // The entry's own kind, a link never followed.
        std::error_code kindError;
        if (!fs::is_regular_file(it->symlink_status(kindError))) continue;
        std::string target = TemporaryTarget(it->path());
        if (target.empty() || !ours(target)) continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) ++removed;
    }
    return removed;
}

}  // namespace engine
