/*
 * Makes a uniquely named folder under OLVEX_TEST_TMP, or under the system's temporary folder if
 * that is unset or empty, and deletes it with its contents on destruction.
 */
#pragma once
// A fresh folder for one test, removed afterwards.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace engine::testing {

class TempFolder {
public:
    TempFolder() {
        const char* base = std::getenv("OLVEX_TEST_TMP");
        std::filesystem::path root = base && *base ? base : std::filesystem::temp_directory_path();
        std::filesystem::create_directories(root);
        std::string pattern = (root / "platform-XXXXXX").string();
        // mkdtemp overwrites the X's in place, so pattern holds the real path afterwards.
        if (!::mkdtemp(pattern.data())) std::abort();
        _path = pattern;
    }
    ~TempFolder() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    // A copy would delete the same folder twice.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

}  // namespace engine::testing
