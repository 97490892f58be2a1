// The expansion ids of level objects: the room, the name and the position with one decimal place,
// lower-cased, written the same whatever number format the device uses.
#include "game/world/puzzle_id.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/object/scene_object.hpp"
#include "tests/support/fake_providers.hpp"
#include "tests/support/test_world.hpp"

namespace {

// Switches the C library's number format to one with a decimal comma for the test's life; builds
// the locale into the test folder when the machine has none installed.
class CommaLocale {
public:
    CommaLocale() {
        const char* current = std::setlocale(LC_NUMERIC, nullptr);
        _saved = current ? current : "C";
        if (Use()) return;
        const char* tmp = std::getenv("OLVEX_TEST_TMP");
        const std::string dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/locales";
        const std::string build =
            "mkdir -p '" + dir + "' && localedef -i de_DE -f UTF-8 '" + dir + "/de_DE.UTF-8' >/dev/null 2>&1";
        if (std::system(build.c_str()) == 0) {
            setenv("LOCPATH", dir.c_str(), 1);
            Use();
        }
    }
    ~CommaLocale() { std::setlocale(LC_NUMERIC, _saved.c_str()); }
    bool active() const { return _active; }

private:
    bool Use() {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"}) {
            if (!std::setlocale(LC_NUMERIC, name)) continue;
            char text[16];
            std::snprintf(text, sizeof text, "%.1f", 1.5);
            if (std::string(text) == "1,5") return _active = true;
        }
        return false;
    }
    std::string _saved;
    bool _active = false;
};

TEST(PuzzleIds, ThePositionIsWrittenWithAPointUnderACommaLocale) {
    engine::TestWorld world;
    engine::FakeExpansion expansion{world};
    expansion.running = true;
    expansion.room = "Room01";
    auto& rock = world.CreateObject("Rock");
    rock.transform().SetPosition({1.26f, 2, -3.04f});

    CommaLocale comma;
    if (!comma.active()) GTEST_SKIP() << "no locale with a decimal comma can be made on this machine";
    EXPECT_EQ(game::PuzzleIds::Of(rock), "room01rock(1.3, 2.0, -3.0)");

    // Small values round as the C library rounds them, and keep their sign.
    rock.transform().SetPosition({0.25f, -0.04f, 10.05f});
    EXPECT_EQ(game::PuzzleIds::Of(rock), "room01rock(0.2, -0.0, 10.1)");

    expansion.running = false;
    EXPECT_EQ(game::PuzzleIds::Of(rock), "");
}

}  // namespace
