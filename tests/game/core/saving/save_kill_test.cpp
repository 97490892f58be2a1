// A saver killed with SIGKILL at random moments, over and over, on one data folder, with a second
// program trying the same folder each time: no save torn, none lost, and the second always refused.
// OLVEX_SAVE_KILLS sets the number of kills (200 by default; `make soak` runs many more).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "engine/platform/atomic_file.hpp"
#include "engine/platform/device_info.hpp"
#include "engine/platform/folder_lock.hpp"
#include "tests/game/core/saving/save_game_fixture.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kTorn = -1;    // the saver found a damaged or unreadable save at its start
constexpr int32_t kNoLock = -2;  // the saver could not take the folder

int KillCount() {
    const char* text = std::getenv("OLVEX_SAVE_KILLS");
    int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : 200;
}

bool ReadValue(int fd, int32_t& value) {
    size_t got = 0;
    auto* bytes = reinterpret_cast<char*>(&value);
    while (got < sizeof value) {
        ssize_t n = ::read(fd, bytes + got, sizeof value - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

void WriteValue(int fd, int32_t value) {
    if (::write(fd, &value, sizeof value) != static_cast<ssize_t>(sizeof value)) ::_exit(4);
}

class SaveKillTest : public SaveGameFixture {
protected:
    // The saver's process: a start of the game as the program makes it, then saves until killed.
    // It reports the progress it loaded, then each progress whose save returned true.
    [[noreturn]] void Saver(int out, engine::RuntimePlatform runsAs) {
        engine::FolderLock lock;
        fs::path data = platform.files().dataFolder();
        if (!lock.Take(data)) {
            WriteValue(out, kNoLock);
            ::_exit(0);
        }
        FileService::RemoveStaleTemporaries(data);
        platform.SetDataFolder(data);
        platform.device.platform = runsAs;
        FileService::ResetForTests();
        world.log().Clear();
        SaveGameManager& m = Restart();
        bool damaged = world.log().Contains("Error parsing json") ||
                       world.log().Contains("could not be read") || world.log().Contains("damaged");
        WriteValue(out, damaged ? kTorn : m.saveData.levelsUnlocked);
        for (;;) {
            m.saveData.levelsUnlocked += 1;
            // A changed drawing each time too, so the drawing record's saves are cut as well.
            int32_t n = m.saveData.levelsUnlocked;
            m.drawingSaveData.stickmen->Set(static_cast<int16_t>(n % 16),
                                            Drawing(DrawingType::Stickman, "drawing " + std::to_string(n)));
            if (m.SaveGameData() && m.SaveDrawingData()) WriteValue(out, m.saveData.levelsUnlocked);
        }
    }
};

TEST_F(SaveKillTest, ASaverKilledAtRandomMomentsLosesAndTearsNothing) {
    const int kills = KillCount();
    std::mt19937 random(1234);
    // Per body (preference store, Android files): the last progress a save reported as stored.
    int32_t lastOf[2] = {1, 1};
    int refusals = 0;
    int cutMidWrite = 0;  // kills that left a temporary file behind: the kill landed inside a write
    for (int i = 0; i < kills; ++i) {
        auto runsAs = i % 2 ? engine::RuntimePlatform::Android : engine::RuntimePlatform::LinuxDesktop;
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            ::close(pipeEnds[0]);
            Saver(pipeEnds[1], runsAs);
        }
        ::close(pipeEnds[1]);
        int32_t loaded = 0;
        ASSERT_TRUE(ReadValue(pipeEnds[0], loaded)) << "kill " << i;
        ASSERT_NE(loaded, kNoLock) << "kill " << i << ": the folder was still held";
        ASSERT_NE(loaded, kTorn) << "kill " << i << ": a save was torn";

        // A second program on the same folder, while the saver holds it.
        engine::FolderLock second;
        std::string why;
        EXPECT_FALSE(second.Take(platform.files().dataFolder(), &why)) << "kill " << i;
        refusals += second.heldElsewhere();

        ::usleep(std::uniform_int_distribution<useconds_t>(0, 4000)(random));
        ::kill(saver, SIGKILL);
        int status = 0;
        ::waitpid(saver, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "kill " << i;
        for (const auto& entry : fs::recursive_directory_iterator(platform.files().dataFolder())) {
            if (engine::IsTemporaryName(entry.path())) {
                ++cutMidWrite;
                break;
            }
        }

        // The loaded progress is the body's last reported save or one newer (a save that reached
        // the device just before the kill, its report not yet sent).
        int32_t& last = lastOf[i % 2];
        if (i >= 2) {
            EXPECT_GE(loaded, last) << "kill " << i << ": a save was lost";
            EXPECT_LE(loaded, last + 1) << "kill " << i;
        }
        int32_t value = loaded;
        last = loaded;
        while (ReadValue(pipeEnds[0], value)) last = value;
        ::close(pipeEnds[0]);
    }
    EXPECT_EQ(refusals, kills);
    EXPECT_GT(cutMidWrite, 0) << "no kill landed inside a write";
    // Nothing was ever kept aside as damaged.
    for (const auto& entry : fs::recursive_directory_iterator(platform.files().dataFolder()))
        EXPECT_EQ(entry.path().string().find(".damaged"), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace game
