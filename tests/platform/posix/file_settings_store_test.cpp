/*
 * Checks a settings store for POSIX systems that several writers may share. A save takes a lock
 * file, merges its own keys into what is on disk at that moment, and replaces the settings file;
 * loading takes no lock, except when a file is opened to update. The fixture's two helpers each
 * use a fresh store, so they act as an independent reader and an independent writer beside the
 * store under test. The tests then plant stray bytes, links, pipes, leftover temporary files and
 * competing writers, and look at what is left on disk.
 */
#include "tandrel/posix/file_settings_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <thread>
#include <utility>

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
        // The path is only chosen here, not created, so tests that plant a file first make the
        // folder themselves.
        dir_ = fs::path(testing::TempDir()) /
               ("tandrel_settings_" + std::to_string(std::random_device{}()));
        fs::remove_all(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path file() const { return dir_ / "tandrel.ini"; }
    // Reads through a new store on every call, so the result is what the disk holds now and not a
    // copy some other store read earlier. It writes nothing, so it needs no close.
    double stored(const char* section, const char* key, double fallback) const {
        FileSettingsStore store(dir_);
        store.open("tandrel.ini");
        return store.readNumber(section, key, fallback);
    }
    // Does one complete save, as a separate writer would. If another writer holds the lock, the
    // call blocks until that lock is released.
    void write(const char* section, const char* key, double value) const {
        FileSettingsStore store(dir_);
        store.open("tandrel.ini");
        store.writeNumber(section, key, value);
        store.close();
    }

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
    FileSettingsStore again(dir_);
    again.open("tandrel.ini");
    EXPECT_EQ(again.readNumber("settings", "game_music_on", 1), 0);
    EXPECT_EQ(again.readText("settings", "game_touchfeed", "1"), "kQ==");
    EXPECT_EQ(again.readNumber("game", "firstrun", 7), 7);
    again.close();
    // Only the file and its lock file are left in the folder.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
    // A directory iterator gives its entries in no fixed order, so they are sorted before the
    // comparison.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"tandrel.ini", "tandrel.ini.lock"}));
}

TEST_F(FileSettingsStoreTest, EveryByteReadsBackAsWrittenAfterAnySave) {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    // All 256 byte values, including zero, line breaks and quotes, then the spots where a text
    // format easily loses something: a carriage return at either end, a blank before a closing
    // quote, and quotes inside the text.
    const std::string values[] = {bytes, "\r" + bytes + " \"", "a \"quoted\" text\r"};
    {
        FileSettingsStore store(dir_);
        store.open("tandrel.ini");
        for (std::size_t i = 0; i < std::size(values); ++i)
            store.writeText("texts", std::to_string(i), values[i]);
        store.close();
    }
    // Each pass rewrites the file for the sake of another key, so the texts must survive being
    // read and written again, not just the first save.
    for (int save = 0; save < 2; ++save) {
        write("game", "firstrun", save);  // a later save of another key changes none of them
        FileSettingsStore store(dir_);
        store.open("tandrel.ini");
        for (std::size_t i = 0; i < std::size(values); ++i)
            EXPECT_EQ(store.readText("texts", std::to_string(i), ""), values[i]) << i;
    }
}

TEST_F(FileSettingsStoreTest, AMissingFileGivesDefaultsAndIsNotCreatedByReading) {
    FileSettingsStore store(dir_);
    store.open("tandrel.ini");
    EXPECT_EQ(store.readNumber("game", "firstrun", 1), 1);
    EXPECT_EQ(store.readText("settings", "game_touchfeed", "1"), "1");
    store.close();
    // Not even the folder is made, and so no lock file either.
    EXPECT_FALSE(fs::exists(dir_));
}

// A stray line loses nothing: the valid entries are read, and a save keeps the stray line.
TEST_F(FileSettingsStoreTest, AStrayLineIsSkippedAndKeptBySaves) {
    fs::create_directories(dir_);
    const std::string png = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18);
    // Each sample is paired with the value a load must give. The first has no entry, so the
    // fallback 1 comes back. In the third, the line with a colon is no entry, so the 0 after it
    // counts. The last uses lone carriage returns as line breaks and has a comment behind its
    // section name.
    const struct {
        std::string bytes;
        double music;
    } cases[] = {
        {png, 1},
        {"[settings]\ngame_music_on = 0\nthis line is no setting\n", 0},
        {"[settings]\ngame_music_on: 1\ngame_music_on = 0\n", 0},
        {std::string("[settings]\ngame_music_on=0\nbad\0line\n", 37), 0},
        {"[settings] ; the sound\r\rgame_music_on=0\r", 0},
    };
    for (const auto& c : cases) {
        spit(file(), c.bytes);
        EXPECT_EQ(stored("settings", "game_music_on", 1), c.music) << c.bytes;
        EXPECT_EQ(slurp(file()), c.bytes) << "loading alone must not touch the file";
        write("game", "firstrun", 0);
        EXPECT_EQ(stored("settings", "game_music_on", 1), c.music) << c.bytes;
        EXPECT_EQ(stored("game", "firstrun", 1), 0) << c.bytes;
        // The old bytes must still be the start of the file, down to their line breaks; what the
        // save adds comes after them.
        EXPECT_EQ(slurp(file()).substr(0, c.bytes.size()), c.bytes) << "the old lines stay";
    }
}

TEST_F(FileSettingsStoreTest, AFileOverTheCapIsMovedAsideByTheFirstSave) {
    fs::create_directories(dir_);
    // The second round, with another fill letter, shows that a newer oversized file takes the
    // place of the one already set aside.
    for (char fill : {'a', 'b'}) {
        // The filler alone is as long as the cap, so the lines before it push the file over.
        const std::string huge =
            "[settings]\ngame_music_on=0\n;" + std::string(SettingsStore::kLargestText, fill);
        spit(file(), huge);
        // The file does say game_music_on=0, but a file over the cap is not read at all, so the
        // fallback 1 comes back.
        EXPECT_EQ(stored("settings", "game_music_on", 1), 1);
        EXPECT_EQ(fs::file_size(file()), huge.size()) << "loading alone must not touch the file";
        write("game", "firstrun", 0);
        // Nothing is merged from the oversized file: the new one holds just the key written now.
        EXPECT_EQ(slurp(file()), "[game]\nfirstrun=0\n");
        EXPECT_EQ(slurp(dir_ / "tandrel.ini.damaged"), huge) << "the latest one is kept aside";
    }
}

// A pipe or a folder at the settings name holds nothing and never blocks a load.
TEST_F(FileSettingsStoreTest, SomethingThatIsNoFileReadsAsEmptyAndIsMovedAside) {
    fs::create_directories(dir_);
    // Opening a pipe for reading normally waits until somebody opens it for writing. Nobody does
    // here, so a plain open would hang the test.
    ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0);
    EXPECT_EQ(stored("settings", "game_music_on", 7), 7);
    write("settings", "game_music_on", 0);
    EXPECT_EQ(stored("settings", "game_music_on", 7), 0);
    // The thing set aside is still a pipe, so it was moved and not copied.
    EXPECT_EQ(fs::status(dir_ / "tandrel.ini.damaged").type(), fs::file_type::fifo);
}

// Two stores on one folder, as two game windows: each save adds its keys to what the other
// saved in between, never to the copy it read when it opened.
TEST_F(FileSettingsStoreTest, AWriterNeverDropsTheKeysOfAnother) {
    FileSettingsStore sound(dir_), score(dir_);
    // Both stores load before either saves, so the copy held by sound lacks game_touchfeed when it
    // saves last. The key survives only if the save reads the file again.
    sound.open("tandrel.ini");
    score.open("tandrel.ini");
    score.writeText("settings", "game_touchfeed", "kQ==");
    score.close();
    sound.writeNumber("settings", "game_music_on", 0);
    sound.close();
    FileSettingsStore again(dir_);
    again.open("tandrel.ini");
    EXPECT_EQ(again.readText("settings", "game_touchfeed", "1"), "kQ==");
    EXPECT_EQ(again.readNumber("settings", "game_music_on", 1), 0);
}

TEST_F(FileSettingsStoreTest, ASaveWaitsForTheLockOfAnotherWriter) {
    fs::create_directories(dir_);
    spit(file(), "[game]\nfirstrun=0\n");
    const int lock = ::open((dir_ / "tandrel.ini.lock").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(lock, 0);
    // An flock lock belongs to the open file, not to the process, so the store's own open of the
    // lock file has to wait even though this same process holds the lock.
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    FileSettingsStore store(dir_);
    store.open("tandrel.ini");  // loading never waits
    EXPECT_EQ(store.readNumber("game", "firstrun", 1), 0);
    store.writeNumber("game", "firstrun", 2);
    // The other writer, inside its lock, saves while this one waits.
    std::thread other([&] {
        // The pause gives the main thread time to reach close() and wait there. The file must be
        // written before the descriptor is closed, since closing it releases the lock.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        spit(file(), "[game]\nfirstrun=0\n[settings]\ngame_music_on=0\n");
        ::close(lock);
    });
    // Blocks until the thread lets go of the lock, then merges: firstrun becomes 2, and
    // game_music_on=0, which was not there at the open, stays.
    store.close();
    other.join();
    EXPECT_EQ(stored("game", "firstrun", 1), 2);
    EXPECT_EQ(stored("settings", "game_music_on", 1), 0);
}

// An update holds the lock from its open: a writer that saves meanwhile waits, then adds its
// keys to the update's file.
TEST_F(FileSettingsStoreTest, AnUpdateHoldsOtherWritersOffFromOpenToClose) {
    write("game", "best", 5);
    FileSettingsStore update(dir_);
    // With a plain open, another writer could save between the read and the write below, and a sum
    // based on the old value would overwrite its result.
    update.openToUpdate("tandrel.ini");
    std::thread other([&] { write("settings", "game_music_on", 0); });
    // Gives the other thread time to get as far as the lock before the file is looked at.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(stored("settings", "game_music_on", 1), 1) << "the other writer waits";
    // The value read under the lock is still current when it is written back: 5 becomes 6.
    update.writeNumber("game", "best", update.readNumber("game", "best", 0) + 1);
    // The close saves and releases the lock; joining the thread before this point would wait
    // forever.
    update.close();
    other.join();
    EXPECT_EQ(stored("game", "best", 0), 6);
    EXPECT_EQ(stored("settings", "game_music_on", 1), 0);
}

// Returns the id of a process that has ended. The child must be waited for: until then it stays as
// a zombie, and its id still counts as an existing process.
pid_t aProcessThatIsGone() {
    const pid_t pid = ::fork();
    // _exit ends the child without running the exit handlers or flushing the output buffers it
    // inherited from the test program.
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

TEST_F(FileSettingsStoreTest, TemporaryFilesOfSavesThatDiedAreRemoved) {
    fs::create_directories(dir_);
    spit(file(), "[game]\nfirstrun = 0\n");
    // Saves that died half way left partial temporary files beside the real one. Each name
    // carries its writer's process id; earlier versions wrote none.
    const auto temporary = [&](pid_t writer, const char* unique) {
        return dir_ / ("tandrel.ini.tmp-" + std::to_string(writer) + "-" + unique);
    };
    // The age decides for a name without a process id, except for the fixed name, which goes at
    // any age. With an id, a file goes if its writer is gone, and otherwise only once it is an
    // hour old. The parent process serves as a writer that is alive but is not this one.
    const struct {
        fs::path path;
        bool old, kept;
        const char* why;
    } cases[] = {
        {dir_ / "tandrel.ini.tmp", false, false, "the fixed name of earlier versions"},
        {dir_ / "tandrel.ini.tmp-Ab12Cd", true, false, "an earlier version's, an hour old"},
        {dir_ / "tandrel.ini.tmp-Xy34Zw", false, true, "an earlier version's, under way"},
        {temporary(aProcessThatIsGone(), "Qr56St"), false, false, "its writer is gone"},
        {temporary(::getppid(), "Uv78Wx"), false, true, "its writer is alive"},
        {temporary(::getpid(), "Ef90Gh"), false, true, "this process's own"},
        {temporary(::getppid(), "Ij12Kl"), true, false, "alive, but an hour old"},
    };
    for (const auto& c : cases) {
        spit(c.path, "[game]\nfirstru");
        if (c.old)
            fs::last_write_time(c.path, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    EXPECT_EQ(stored("game", "firstrun", 1), 0);
    // This save does the cleaning up; the loop below then checks every planted file against the
    // table.
    write("settings", "game_music_on", 1);
    for (const auto& c : cases) EXPECT_EQ(fs::exists(c.path), c.kept) << c.why;
    EXPECT_EQ(stored("game", "firstrun", 1), 0);
    EXPECT_EQ(stored("settings", "game_music_on", 0), 1);
}

// A link at the lock file is never locked through: the save goes ahead without the lock, says
// so, and still drops nothing that another writer saves while it is under way.
TEST_F(FileSettingsStoreTest, ALinkAtTheLockIsRefusedAndTheSaveStillMerges) {
    fs::create_directories(dir_);
    // The target lies beside the test folder, so TearDown does not remove it and the test has to.
    const fs::path victim = dir_.string() + "_victim";
    spit(victim, "precious");
    fs::create_symlink(victim, dir_ / "tandrel.ini.lock");
    std::vector<std::string> said;
    FileSettingsStore store(dir_);
    store.onNoLock = [&](const std::string& line) { said.push_back(line); };
    bool once = true;
    // The hook runs inside a save, just before the file is replaced, and lets a second writer save
    // at that moment. The flag is cleared before the nested save and keeps later calls from
    // repeating it.
    store.beforeReplacing = [&] {
        if (std::exchange(once, false)) write("settings", "game_music_on", 0);
    };
    for (int firstRun : {0, 2}) {
        store.open("tandrel.ini");
        store.writeNumber("game", "firstrun", firstRun);
        store.close();
    }
    // This key was written in the middle of the first save, and it is there only if that save
    // noticed the change and merged again.
    EXPECT_EQ(stored("settings", "game_music_on", 1), 0);
    EXPECT_EQ(stored("game", "firstrun", 1), 2);
    EXPECT_EQ(slurp(victim), "precious");
    EXPECT_TRUE(fs::is_symlink(dir_ / "tandrel.ini.lock"));
    // Two saves by this store give two lines. The nested writer is a store of its own without a
    // callback, so it adds none.
    ASSERT_EQ(said.size(), 2u) << "every save without the lock is reported";
    EXPECT_NE(said[0].find((dir_ / "tandrel.ini.lock").string() + " is a link"), std::string::npos)
        << said[0];
    fs::remove(victim);
}

// The command-line front ends print one line per run, however many saves go without a lock.
TEST(FileSettingsStoreReport, OnlyTheFirstLineIsPrinted) {
    std::ostringstream err;
    const auto report = FileSettingsStore::firstLineTo(err);
    // A copy shares the memory of having printed with its original, so the second line is dropped
    // although this copy has printed nothing itself.
    const auto shared = report;  // a second store of the same run
    report("saving without the lock: one");
    shared("saving without the lock: two");
    report("saving without the lock: three");
    EXPECT_EQ(err.str(), "tandrel: saving without the lock: one\n");
}

TEST_F(FileSettingsStoreTest, LinksPlantedInTheFolderAreNeverWrittenThrough) {
    fs::create_directories(dir_);
    const fs::path victim = dir_.string() + "_victim";
    spit(victim, "precious");
    // These are the names a save uses beside the settings file, so an open that followed a link
    // there could change the target.
    for (const char* planted : {"tandrel.ini.tmp", "tandrel.ini.lock", "tandrel.ini.damaged"})
        fs::create_symlink(victim, dir_ / planted);
    write("game", "firstrun", 0);
    write("settings", "game_music_on", 0);
    EXPECT_EQ(slurp(victim), "precious");
    EXPECT_EQ(stored("game", "firstrun", 1), 0);
    EXPECT_EQ(stored("settings", "game_music_on", 1), 0);
    fs::remove(victim);
}

// A settings file that is a link is read through it; a save replaces the link with a file
// and leaves its target as it was.
TEST_F(FileSettingsStoreTest, ASettingsFileThatIsALinkIsReadAndReplaced) {
    fs::create_directories(dir_);
    const fs::path target = dir_.string() + "_target.ini";
    spit(target, "[game]\nfirstrun=0\n");
    // The target is outside the test folder, so whether it changed can be told apart from what
    // happens to the link.
    fs::create_symlink(target, file());
    EXPECT_EQ(stored("game", "firstrun", 1), 0);
    write("settings", "game_music_on", 0);
    EXPECT_EQ(slurp(target), "[game]\nfirstrun=0\n");
    EXPECT_FALSE(fs::is_symlink(file()));
    // This entry existed only in the link's target, so the save carried it over into the new file.
    EXPECT_EQ(stored("game", "firstrun", 1), 0);
    EXPECT_EQ(stored("settings", "game_music_on", 1), 0);
    fs::remove(target);
}

TEST_F(FileSettingsStoreTest, AFolderThatCannotBeMadeLosesTheSaveQuietly) {
    // With a plain file at dir_, the folder below it cannot be created. The save has to give up
    // without throwing, and the file must keep its text.
    spit(dir_, "a file where the folder should be");
    FileSettingsStore store(dir_ / "sub");
    store.open("tandrel.ini");
    store.writeNumber("game", "firstrun", 5);
    store.close();
    EXPECT_EQ(slurp(dir_), "a file where the folder should be");
    fs::remove(dir_);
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
    EXPECT_FALSE(fs::exists(dir_));
}

}  // namespace
}  // namespace tandrel
