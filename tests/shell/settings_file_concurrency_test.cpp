// Two game processes on one settings folder, as two windows: one switches the sound on and
// off and starts again (loading the file each time), the other ends game after game with a
// new best score. Neither loses the other's keys, no load sees a torn file, and at the end
// the file holds the best score reached.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <utility>

#include "app/local_game_services.h"
#include "fresh_folder.h"
#include "shell/globals.h"
#include "shell/settings_file.h"
#include "tandrel/posix/file_settings_store.h"
#include "tandrel/runtime/ini_document.h"
#include "tandrel/runtime/world.h"

namespace tandrel {
namespace {

namespace fs = std::filesystem;

constexpr auto kHammering = std::chrono::seconds(2);

struct Game {
    explicit Game(const fs::path& dir) : store(dir) {
        Services s;
        s.settings = &store;
        world = std::make_unique<World>(s);
    }
    FileSettingsStore store;
    std::unique_ptr<World> world;
};

// Runs `body` until the time is up in a child process; its return value is the exit status.
pid_t inChild(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(body());
    return pid;
}

TEST(SettingsFileConcurrency, TwoProcessesKeepEveryKeyAndTheBestScore) {
    const fs::path dir = testing_files::freshFolder("tandrel_concurrency_");
    const auto until = std::chrono::steady_clock::now() + kHammering;
    const auto running = [&] { return std::chrono::steady_clock::now() < until; };

    const pid_t sound = inChild([&] {
        Game game(dir);
        Globals& g = globals(*game.world);
        int best = 1;
        while (running()) {
            loadini(*game.world);
            if (g.highScore < best) return 3;  // a torn or stale file would read lower
            best = g.highScore;
            g.game_music_on = 1 - g.game_music_on;
            saveini(*game.world, 0);
        }
        std::ofstream(dir / "music") << g.game_music_on;
        return 0;
    });
    const pid_t games = inChild([&] {
        Game game(dir);
        Globals& g = globals(*game.world);
        loadini(*game.world);
        while (running()) {
            ++g.highScore;
            saveini(*game.world, 1);
        }
        std::ofstream(dir / "best") << g.highScore;
        return 0;
    });
    ASSERT_GT(sound, 0);
    ASSERT_GT(games, 0);
    for (pid_t pid : {sound, games}) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << (pid == sound ? "the sound process" : "the games process") << " status " << status;
    }
    int best = 0, music = -1;
    std::ifstream(dir / "best") >> best;
    std::ifstream(dir / "music") >> music;
    EXPECT_GT(best, 10);

    std::ifstream in(dir / kSettingsFileName, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(IniDocument::parse(text).skippedLines(), 0u) << text;
    Game after(dir);
    loadini(*after.world);
    EXPECT_EQ(globals(*after.world).highScore, best) << text;
    EXPECT_EQ(globals(*after.world).game_music_on, music) << text;
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir)) left.push_back(e.path().filename());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"best", "music", "tandrel.ini", "tandrel.ini.lock"}));
    fs::remove_all(dir);
}

// A game stopped (SIGSTOP, a debugger, a laptop lid) inside its save while it holds the lock:
// the other game gives up waiting and saves without it; when the first one continues, its save
// finds the file changed and merges again. The higher best stays, and so do the keys of both.
TEST(SettingsFileConcurrency, AGameStoppedInsideItsSaveLowersNoBestAndDropsNoKey) {
    const struct {
        const char* stopped;  // what the stopped game saves
        int stoppedBest, stoppedSave, otherBest, otherSave, best, music;
    } cases[] = {
        {"a lower best", 40, 1, 90, 1, 90, 1},
        {"a higher best", 90, 1, 40, 1, 90, 1},
        {"the sound off", 40, 0, 90, 1, 90, 0},
    };
    for (const auto& c : cases) {
        const fs::path dir = testing_files::freshFolder("tandrel_stopped_");
        std::ofstream(dir / kSettingsFileName) << "; kept by hand\n[other]\nkey=kept\n";
        const pid_t stopped = inChild([&] {
            Game game(dir);
            Globals& g = globals(*game.world);
            loadini(*game.world);
            bool once = true;
            game.store.beforeReplacing = [&] {
                if (std::exchange(once, false)) ::raise(SIGSTOP);
            };
            g.highScore = c.stoppedBest;
            g.game_music_on = 0;
            saveini(*game.world, c.stoppedSave);
            return 0;
        });
        ASSERT_GT(stopped, 0);
        int status = 0;
        ASSERT_EQ(::waitpid(stopped, &status, WUNTRACED), stopped);
        ASSERT_TRUE(WIFSTOPPED(status)) << c.stopped;
        {
            Game other(dir);
            loadini(*other.world);
            globals(*other.world).highScore = c.otherBest;
            saveini(*other.world, c.otherSave);  // waits 2 s for the lock, then goes ahead
        }
        ::kill(stopped, SIGCONT);
        ASSERT_EQ(::waitpid(stopped, &status, 0), stopped);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.stopped << status;

        std::ifstream in(dir / kSettingsFileName, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
        Game after(dir);
        loadini(*after.world);
        EXPECT_EQ(globals(*after.world).highScore, c.best) << c.stopped << "\n" << text;
        EXPECT_EQ(globals(*after.world).game_music_on, c.music) << c.stopped << "\n" << text;
        const IniDocument doc = IniDocument::parse(text);
        ASSERT_NE(doc.find("other", "key"), nullptr) << c.stopped << "\n" << text;
        EXPECT_EQ(text.substr(0, 15), "; kept by hand\n") << c.stopped;
        std::vector<std::string> left;
        for (const auto& e : fs::directory_iterator(dir)) left.push_back(e.path().filename());
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, (std::vector<std::string>{"tandrel.ini", "tandrel.ini.lock"})) << c.stopped;
        fs::remove_all(dir);
    }
}

// Two windows posting scores to the local leaderboard at once: every post is read, merged and
// written under the lock, so the board ends with the ten best of all the scores posted.
TEST(SettingsFileConcurrency, TwoProcessesPostingScoresKeepTheTenBest) {
    const fs::path dir = testing_files::freshFolder("tandrel_board_");
    constexpr int kPosts = 150;
    std::vector<pid_t> pids;
    for (int first : {0, 1})
        pids.push_back(inChild([&] {
            FileSettingsStore store(dir);
            LocalGameServices services(store, "board");
            for (int i = 0; i < kPosts; ++i) services.postScore("board", first + 2 * i);
            return 0;
        }));
    for (pid_t pid : pids) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    FileSettingsStore store(dir);
    LocalGameServices services(store, "board");
    std::vector<double> best;
    for (int s = 2 * kPosts - 1; s >= 2 * kPosts - LocalGameServices::kKept; --s) best.push_back(s);
    EXPECT_EQ(services.scores("board"), best);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tandrel
