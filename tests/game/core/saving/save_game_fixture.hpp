#pragma once
// A headless world with a fresh data folder and fresh save and file services, for the save tests.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/platform.hpp"
#include "game/core/saving/file_service.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "tests/support/test_world.hpp"

namespace game {

class SaveGameFixture : public ::testing::Test {
protected:
    engine::TestWorld world;
    engine::Platform& platform = engine::Platform::current();

    SaveGameFixture() {
        platform.UseTemporaryDataFolder();
        FileService::ResetForTests();
        SaveGameManager::ResetForTests();
    }
    ~SaveGameFixture() override {
        SaveGameManager::ResetForTests();
        FileService::ResetForTests();
    }

    SaveGameManager& manager() { return SaveGameManager::instance(); }

    static std::string Stored(const std::string& key) {
        std::string text;
        FileService::instance().Read(key, [&](const std::string& t) { text = t; });
        return text;
    }
    static void Store(const std::string& key, const std::string& text) {
        FileService::instance().Write(key, text);
    }

    // The same store read by the next start of the game.
    SaveGameManager& Restart() {
        SaveGameManager::ResetForTests();
        SaveGameManager::instance().LoadFromPlayerPrefs();
        return SaveGameManager::instance();
    }

    static DrawingData Drawing(DrawingType type, std::string name = "drawing") {
        DrawingData d;
        d.type = type;
        d.name = std::move(name);
        d.lines.emplace();
        d.lastModified = *DateTime::FromFields({2024, 5, 6, 7, 8, 9, 0});
        return d;
    }
};

}  // namespace game
