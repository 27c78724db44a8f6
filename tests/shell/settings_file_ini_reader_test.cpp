// The settings file against Python's configparser, a standard INI reader and writer: the test
// skips when python3 is not installed.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "shell/build_settings.h"
#include "shell/globals.h"
#include "shell/settings_file.h"
#include "tandrel/headless/headless_platform.h"
#include "tandrel/runtime/ini_document.h"

extern char** environ;

namespace tandrel {
namespace {

namespace fs = std::filesystem;

// Runs python3 with a script and arguments; its standard output goes to `out`. Returns the
// exit status, or -1 when python3 cannot be started.
int runPython(const std::string& script, const std::vector<std::string>& args,
              const fs::path& out) {
    std::vector<std::string> argv{"python3", "-c", script};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargv;
    for (auto& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, "python3", &actions, nullptr, cargv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status) == 127 ? -1 : WEXITSTATUS(status);
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class SettingsFileIniReader : public testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("tandrel_ini_" + std::to_string(::getpid()) + "_" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
};

TEST_F(SettingsFileIniReader, ReadsWhatConfigparserWritesAndWritesWhatItReads) {
    const std::string key = build::kScoreKey;
    const fs::path ini = dir / "tandrel.ini";
    const fs::path out = dir / "out.txt";
    // configparser writes "key = value", an unknown section and keys in its own order; we add
    // a byte-order mark and CRLF line ends as an editor on another system might.
    const std::string writer = R"(
import configparser, sys
c = configparser.ConfigParser()
c["extra"] = {"colour": "green"}
c["settings"] = {"game_touchfeed": sys.argv[2], "game_music_on": "0", "game_haptic_on": "1"}
c["game"] = {"firstrun": "0"}
with open(sys.argv[1], "w") as f:
    c.write(f)
)";
    const int wrote = runPython(writer, {ini.string(), rc4_encrypt_b64("812", key)}, out);
    if (wrote == -1) GTEST_SKIP() << "python3 is not installed";
    ASSERT_EQ(wrote, 0);
    std::string text = readFile(ini);
    std::string crlf = "\xEF\xBB\xBF";
    for (char ch : text) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);

    HeadlessPlatform p;
    Globals& g = globals(p.world);
    p.settings.files[kSettingsFileName] = crlf;
    loadini(p.world);
    EXPECT_EQ(g.highScore, 812);
    EXPECT_EQ(g.game_music_on, 0);
    EXPECT_EQ(g.game_haptic_on, 1);
    EXPECT_EQ(g.game_sound_effects_on, 1);  // missing: the default
    EXPECT_EQ(g.gamestat_first_run, 0);

    g.highScore = 9031;
    g.game_music_on = 1;
    saveini(p.world, 1);
    saveini(p.world, 0);
    {
        std::ofstream f(ini, std::ios::binary);
        f << p.settings.files[kSettingsFileName];
    }
    const std::string reader = R"(
import configparser, sys
c = configparser.ConfigParser()
c.read(sys.argv[1], encoding="utf-8-sig")
for s in sorted(c.sections()):
    for k in sorted(c[s]):
        print(s + "." + k + "=" + c[s][k])
)";
    ASSERT_EQ(runPython(reader, {ini.string()}, out), 0);
    EXPECT_EQ(readFile(out),
              "extra.colour=green\n"
              "game.firstrun=0\n"
              "settings.game_haptic_on=1\n"
              "settings.game_music_on=1\n"
              "settings.game_sound_effects_on=1\n"
              "settings.game_touchfeed=" +
                  rc4_encrypt_b64("9031", key) + "\n");
}

// Hand-edited files read by configparser set to the same dialect: "=" alone separates, ";" and
// "#" start a comment line, ";" after a blank an inline comment, a key given twice is not an
// error, and a line that does not parse is skipped. Two of our rules configparser lacks are
// applied to its result: section names match whatever their case, and one pair of matching
// quotes around a value is removed. Files here avoid what the two read differently by design
// (indented continuation lines, control characters, ";" inside quotes, escapes).
TEST_F(SettingsFileIniReader, HandEditedFilesReadAsConfigparserReadsThem) {
    const std::vector<std::string> files = {
        "[settings]\ngame_music_on=0 ; sound off\ngame_haptic_on = 1\t; on\n",
        "[SETTINGS]\nGAME_MUSIC_ON=0\nGame_Touchfeed=kQ==\n[Game]\nFirstRun=0\n",
        "[settings]\nname='single'\nother=\"double\"\npath=\"C:\\temp\"\nodd=\"a\" b\n",
        "[settings] ; the sound\r\nlink=a;b ; comment\r\nurl=x=y\r\nempty=\r\n",
        "[settings]\rgame_music_on=0\rgame_music_on=1\r[game]\rfirstrun=2\r",
        "; top\n# also\n[settings]\nx: 1\n=2\n[broken\ny=3\nhash=a #b\n#z=4\n",
        "\xEF\xBB\xBF[a]\nk=1\n[b]\nk=2\n[a]\nj=3\n",
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::ofstream f(dir / ("f" + std::to_string(i) + ".ini"), std::ios::binary);
        f << files[i];
    }
    const std::string reader = R"(
import configparser, sys
for i, path in enumerate(sys.argv[1:]):
    c = configparser.ConfigParser(delimiters=("=",), comment_prefixes=(";", "#"),
                                  inline_comment_prefixes=(";",), strict=False,
                                  interpolation=None)
    try:
        c.read(path, encoding="utf-8-sig")
    except configparser.ParsingError:
        pass  # the lines that parsed are kept
    seen = {}
    for s in c.sections():
        for k in c[s]:
            if not k:
                continue  # reported as an error, yet kept
            v = c[s][k]
            if len(v) >= 2 and v[0] == v[-1] and v[0] in "'\"":
                v = v[1:-1]
            seen[(s.lower(), k)] = v
    for (s, k), v in sorted(seen.items()):
        print(str(i) + "\t" + s + "\t" + k + "\t" + v)
)";
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < files.size(); ++i)
        paths.push_back((dir / ("f" + std::to_string(i) + ".ini")).string());
    const fs::path out = dir / "out.txt";
    const int rc = runPython(reader, paths, out);
    if (rc == -1) GTEST_SKIP() << "python3 is not installed";
    ASSERT_EQ(rc, 0);
    std::vector<std::size_t> counts(files.size());
    std::istringstream lines(readFile(out));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string index, section, key, value;
        std::getline(fields, index, '\t');
        std::getline(fields, section, '\t');
        std::getline(fields, key, '\t');
        std::getline(fields, value);
        const std::size_t i = std::stoul(index);
        ++counts[i];
        const IniDocument doc = IniDocument::parse(files[i]);
        const std::string* ours = doc.find(section, key);
        ASSERT_NE(ours, nullptr) << files[i] << section << "." << key;
        EXPECT_EQ(*ours, value) << files[i] << section << "." << key;
    }
    for (std::size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(IniDocument::parse(files[i]).size(), counts[i]) << files[i];
}

}  // namespace
}  // namespace tandrel
