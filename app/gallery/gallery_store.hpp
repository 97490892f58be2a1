#pragma once
// The gallery's drawings in one SQLite file: each under a random id, with its checked JSON text, its
// name and kind for the pages, and whether it was submitted to the public gallery. Every value reaches
// SQL as a bound parameter. One connection, used by one request at a time.
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace gallery {

struct StoredDrawing {
    std::string id;
    std::string json;
    std::string name;
    int type = 0;
    bool submitted = false;
};

class GalleryStore {
public:
    // Opens (or creates) the file; false with the reason in `error`.
    bool Open(const std::string& file, std::string& error);
    ~GalleryStore();

    // Stores the drawing under a fresh id and gives the id, or nothing with the reason.
    std::optional<std::string> Add(const std::string& json, const std::string& name, int type,
                                   std::string& error);
    std::optional<StoredDrawing> Find(const std::string& id);
    bool MarkSubmitted(const std::string& id);
    std::vector<std::string> Ids();

    // 32 hexadecimal digits from the system's random source.
    static std::string NewId();

private:
    std::mutex _mutex;
    sqlite3* _db = nullptr;
};

}  // namespace gallery
