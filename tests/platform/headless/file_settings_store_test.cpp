/*
 * Checks a settings store that keeps its entries in one file inside a folder and saves by way of a
 * temporary file beside it. The fixture gives each test its own folder path, which is not created
 * up front, and removes it afterwards. Most tests write through one store, close it, and read
 * through a second one, so a value can only have come from the disk. The others plant damaged,
 * partial or blocking files first and check which bytes survive a load or a save.
 */
#include "platform/headless/file_settings_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace tandrel {
namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void spit(const fs::path& p, const std::string& text) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << text;
}

class FileSettingsStoreTest : public testing::Test {
  protected:
    void SetUp() override {
        // The random suffix keeps test processes that run at the same time out of each other's
        // folder.
        dir_ = fs::path(testing::TempDir()) /
               ("tandrel_settings_" + std::to_string(std::random_device{}()));
        fs::remove_all(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path file() const { return dir_ / "tandrel.ini"; }
    fs::path temporary() const { return dir_ / "tandrel.ini.tmp"; }

    fs::path dir_;
};

TEST_F(FileSettingsStoreTest, WhatIsSavedIsReadBackByANewStore) {
    {
        FileSettingsStore store(dir_);  // the folder does not exist yet
        store.open("tandrel.ini");
        store.writeNumber("settings", "game_music_on", 0);
        store.writeText("settings", "game_touchfeed", "kQ==");
        store.close();
    }
    EXPECT_TRUE(fs::exists(file()));
    EXPECT_FALSE(fs::exists(temporary()));
    FileSettingsStore again(dir_);
    again.open("tandrel.ini");
    EXPECT_EQ(again.readNumber("settings", "game_music_on", 1), 0);
    EXPECT_EQ(again.readText("settings", "game_touchfeed", "1"), "kQ==");
    // A key that was never written gives the fallback, even though the file itself exists.
    EXPECT_EQ(again.readNumber("game", "firstrun", 7), 7);
    again.close();
}

TEST_F(FileSettingsStoreTest, AMissingFileGivesDefaultsAndIsNotCreatedByReading) {
    FileSettingsStore store(dir_);
    store.open("tandrel.ini");
    EXPECT_EQ(store.readNumber("game", "firstrun", 1), 1);
    EXPECT_EQ(store.readText("settings", "game_touchfeed", "1"), "1");
    store.close();
    EXPECT_FALSE(fs::exists(file()));
}

TEST_F(FileSettingsStoreTest, ADamagedFileGivesDefaultsAndStaysUntilTheGameSaves) {
    fs::create_directories(dir_);
    // The first sample needs its explicit length of 18, because its zero bytes would otherwise end
    // the string early. The second holds a valid game_music_on = 0 before its bad line.
    const std::string damaged[] = {
        std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18),
        "[settings]\ngame_music_on = 0\nthis line is no setting\n",
    };
    for (const std::string& bytes : damaged) {
        spit(file(), bytes);
        FileSettingsStore store(dir_);
        store.open("tandrel.ini");
        // One bad line makes the whole file count as unreadable here: the second sample stores 0,
        // yet the fallback 1 comes back.
        EXPECT_EQ(store.readNumber("settings", "game_music_on", 1), 1);
        store.close();
        EXPECT_EQ(slurp(file()), bytes) << "loading alone must not touch the file";

        // The same store object is opened a second time after its close, this time to save over
        // the damaged file.
        store.open("tandrel.ini");
        store.writeNumber("settings", "game_music_on", 0);
        store.close();
        FileSettingsStore again(dir_);
        again.open("tandrel.ini");
        EXPECT_EQ(again.readNumber("settings", "game_music_on", 1), 0);
        again.close();
    }
}

TEST_F(FileSettingsStoreTest, AnInterruptedSaveLeavesTheOldFileWhole) {
    fs::create_directories(dir_);
    spit(file(), "[game]\nfirstrun = 0\n");
    // A save that died half way leaves a partial temporary file beside the real one.
    spit(temporary(), "[game]\nfirstru");
    FileSettingsStore store(dir_);
    store.open("tandrel.ini");
    // The 0 comes from the real file; the partial temporary one is not read.
    EXPECT_EQ(store.readNumber("game", "firstrun", 1), 0);
    store.writeNumber("settings", "game_music_on", 1);
    store.close();
    EXPECT_FALSE(fs::exists(temporary()));
    FileSettingsStore again(dir_);
    again.open("tandrel.ini");
    EXPECT_EQ(again.readNumber("game", "firstrun", 1), 0);
    EXPECT_EQ(again.readNumber("settings", "game_music_on", 0), 1);
    again.close();
}

TEST_F(FileSettingsStoreTest, ASaveThatCannotWriteKeepsTheOldFile) {
    // A folder at the temporary name cannot be opened as a file for writing. Making it also makes
    // dir_, which the next line needs.
    fs::create_directories(temporary());  // the temporary file cannot be made
    spit(file(), "[game]\nfirstrun = 0\n");
    FileSettingsStore store(dir_);
    store.open("tandrel.ini");
    store.writeNumber("game", "firstrun", 5);
    store.close();
    EXPECT_EQ(slurp(file()), "[game]\nfirstrun = 0\n");
}

TEST_F(FileSettingsStoreTest, NamesThatAreNotPlainFileNamesAreNeverTouched) {
    FileSettingsStore store(dir_);
    for (const char* name : {"../escape.ini", "sub/tandrel.ini", "..", ".", ""}) {
        EXPECT_TRUE(store.pathOf(name).empty()) << name;
        store.open(name);
        store.writeNumber("game", "firstrun", 1);
        store.close();
    }
    EXPECT_FALSE(fs::exists(dir_.parent_path() / "escape.ini"));
    // Even the store's own folder is not made when the name is refused.
    EXPECT_FALSE(fs::exists(dir_));
}

}  // namespace
}  // namespace tandrel
