// The real tandrel command, headless: its exit statuses, its messages and what it writes.

#include <gtest/gtest.h>

#include <cairo.h>

#include <filesystem>
#include <fstream>

#include "fresh_folder.h"
#include "front/desktop/process.h"

namespace tandrel {
namespace {

namespace fs = std::filesystem;
namespace proc = testing_process;

// Each test starts the tandrel command as a separate process and judges it from outside, by its
// exit status, by what it prints and by the files it leaves. A test builds its inputs and output
// paths in a fresh folder, runs the command there, then reads back the reports, pictures or
// settings. Where a test must press a control, a first run's report gives the control's place, and
// an input script for a later run is made from it. The statuses told apart are 0 for a good run, 2
// for misuse and 1 for a run that cannot go ahead.
class TandrelCommand : public testing::Test {
  protected:
    void SetUp() override {
        dir_ = testing_files::freshFolder("tandrel_cmd_");
        loop_ = (dir_ / "loop_a").string();
        // The two links point at each other, loop_a to loop_b and back, so the system gives up
        // resolving either with an error. The first is made while its target does not exist yet,
        // which a symbolic link allows.
        fs::create_symlink(dir_ / "loop_b", loop_);
        fs::create_symlink(loop_, dir_ / "loop_b");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // All runs of a test share the log files log.out and log.err, and a later run overwrites them.
    // The Result holds copies of the text, so an earlier one stays good after another run. A run
    // past the default 60 seconds is killed and gives status -1, which matches no expected status.
    proc::Result tandrel(std::vector<std::string> args) {
        args.insert(args.begin(), TANDREL_BINARY);
        return proc::run(args, (dir_ / "log").string());
    }
    // Without text nothing is created and only the path comes back, which serves both for outputs
    // and for inputs that must be missing. With text, the temporary stream closes at the end of
    // its statement, so the content is on disk before a command is started.
    std::string file(const std::string& name, const std::string& text = "") {
        const fs::path p = dir_ / name;
        if (!text.empty()) std::ofstream(p) << text;
        return p.string();
    }
    // Defined further down, after fieldNear, which it calls.
    std::string toggleScript(const std::vector<int>& frames);
    fs::path dir_;
    std::string loop_;  // a link that leads to itself
};

TEST_F(TandrelCommand, HelpListsTheOptions) {
    const proc::Result r = tandrel({"--help"});
    EXPECT_EQ(r.status, 0);
    for (const char* option :
         {"--headless", "--frames", "--seed", "--input", "--screenshot", "--screenshots", "--every",
          "--settings", "--report", "--room", "--gallery", "--pixels", "--renderer"})
        EXPECT_NE(r.out.find(option), std::string::npos) << option;
}

TEST_F(TandrelCommand, MisuseGivesOneClearMessageAndStatusTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string says;
        long lines = 1;  // misused options add a hint line
    };
    // The comment line counts too: the misspelt event is on the third line, so the message must
    // say ":3:".
    const std::string script = file("bad.txt", "# fine\n0 press 10 10\n5 presss 10 10\n");
    // An entry without a count expects one line of error output. The room name with control bytes
    // must come back as visible escapes, so that the message cannot drive the terminal. The
    // 300-letter name is longer than the 255 bytes common Linux file systems allow, so even asking
    // for its status fails.
    const Case cases[] = {
        {{"--frobnicate"}, "unknown option '--frobnicate'", 2},
        {{"--headless", "--frames"}, "missing value for --frames", 2},
        {{"--headless", "--input", file("missing.txt")}, "cannot read the input script"},
        {{"--headless", "--input", dir_.string()}, "cannot read the input script"},
        {{"--headless", "--input", script}, script + ":3: unknown event 'presss'"},
        {{"--headless", "--room", "nowhere"}, "no room named 'nowhere'"},
        {{"--headless", "--room", "\x1b]0;x\x07"}, "no room named '\\x1b]0;x\\x07'"},
        // Paths whose status cannot be read, and input that never ends.
        {{"--headless", "--settings", loop_}, "cannot use the settings folder"},
        {{"--headless", "--settings", (dir_ / std::string(300, 'x')).string()},
         "cannot use the settings folder"},
        {{"--headless", "--input", "/dev/zero"}, "is larger than 16 MB"},
        {{"--headless", "--screenshot", file("shot.jpg")}, "its file name must end in .png", 2},
        {{"--pixels", "0"}, "--pixels needs a whole number from 1 to 100000000, not '0'", 2},
        {{"--pixels", "-1"}, "--pixels needs a whole number from 1 to 100000000, not '-1'", 2},
        {{"--pixels", "lots"}, "--pixels needs a whole number from 1 to 100000000", 2},
        {{"--pixels", "99999999999999999999"}, "--pixels needs a whole number from 1 to", 2},
        {{"--renderer", "metal"}, "--renderer is auto, gl or cairo, not 'metal'", 2},
    };
    for (const Case& c : cases) {
        const proc::Result r = tandrel(c.args);
        EXPECT_EQ(r.status, 2) << c.says;
        EXPECT_NE(r.err.find(c.says), std::string::npos)
            << "wanted: " << c.says << "\ngot: " << r.err;
        // Finding the text alone would let extra output pass; the exact count of line ends rules
        // out a second message or a missing hint.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), c.lines) << r.err;
    }
}

TEST_F(TandrelCommand, HeadlessRunWritesTheLastFrameAndTheReport) {
    // The last press has no release and comes at frame 20 of 40, so the report must show the
    // marker at 640.5, 96, while its first press stays at 300, 200.
    const std::string script = file("in.txt",
                                    "# press the marker into place\n"
                                    "10 press 300 200\n"
                                    "12 release 300 200\n"
                                    "20 press 640.5 96\n");
    const std::string png = file("last.png"), report = file("report.json");
    const proc::Result r = tandrel({"--headless", "--room", "test", "--frames", "40", "--seed", "7",
                                    "--input", script, "--screenshot", png, "--report", report});
    ASSERT_EQ(r.status, 0) << r.err;

    cairo_surface_t* shot = cairo_image_surface_create_from_png(png.c_str());
    // Cairo returns a surface in an error state, not a null pointer, when the file is missing or
    // is no PNG, so the status is checked before the sizes.
    ASSERT_EQ(cairo_surface_status(shot), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(shot), 800);
    EXPECT_EQ(cairo_image_surface_get_height(shot), 480);
    cairo_surface_destroy(shot);

    const std::string json = proc::readAll(report);
    // The comma belongs to the match: without it a count of 400 would pass for 40.
    EXPECT_NE(json.find("\"frames\": 40,"), std::string::npos) << json;
    EXPECT_NE(json.find("\"seed\": 7,"), std::string::npos);
    EXPECT_NE(json.find("\"room\": \"test\""), std::string::npos);
    EXPECT_NE(json.find("\"globals\": {\"inGame\": 0"), std::string::npos);
    // One text spans several fields, so it also fixes their order and ties the values to the same
    // instance. Adding or moving a field among them in the report breaks this check.
    EXPECT_NE(json.find("{\"type\": \"test_pointer_marker\", \"id\": 3, \"x\": 640.5, \"y\": 96, "
                        "\"depth\": -10, \"visible\": 1, \"active\": 1"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("\"presses\": 2, \"firstPressX\": 300, \"firstPressY\": 200}"),
              std::string::npos);
}

// "--report -" writes the report on standard output and no file named "-" where the command
// runs.
TEST_F(TandrelCommand, AReportNamedDashGoesToStandardOutput) {
    const fs::path before = fs::current_path();
    // The child inherits the working directory, so a file wrongly named "-" would land in the
    // test's folder. The old directory is restored before the first assertion, because a failing
    // ASSERT leaves the test at once, and before TearDown removes the folder.
    fs::current_path(dir_);
    const proc::Result r = tandrel({"--headless", "--frames", "3", "--report", "-"});
    const proc::Result inlined = tandrel({"--headless", "--frames", "3", "--report=-"});
    fs::current_path(before);
    ASSERT_EQ(r.status, 0) << r.err;
    // Searching backwards from position 0 can match only at the very start, so this also fails if
    // something is printed before the report.
    EXPECT_EQ(r.out.rfind("{\n  \"frames\": 3,\n", 0), 0u) << r.out;
    EXPECT_EQ(r.out.back(), '\n');
    // Both spellings of the option must mean the same. Comparing the whole text also requires two
    // runs with equal options to give equal reports.
    EXPECT_EQ(inlined.out, r.out);
    EXPECT_EQ(r.err, "");
    EXPECT_FALSE(fs::exists(dir_ / "-"));
}

TEST_F(TandrelCommand, ScreenshotsEveryKFrames) {
    const fs::path shots = dir_ / "shots";
    const proc::Result r =
        tandrel({"--headless", "--frames", "25", "--screenshots", shots.string(), "--every", "10"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::exists(shots / "frame_000010.png"));
    EXPECT_TRUE(fs::exists(shots / "frame_000020.png"));
    // Frame 25 is no multiple of 10, so exactly two files are expected: no picture of the last
    // frame and nothing left over.
    EXPECT_EQ(std::distance(fs::directory_iterator(shots), fs::directory_iterator()), 2);
}

// A number field of the instance whose report holds `marker`.
double fieldNear(const std::string& json, const std::string& marker, const std::string& name) {
    const std::size_t at = json.find(marker);
    if (at == std::string::npos) return -1;
    // The braces nearest to the marker bound the instance, which works while neither the marker
    // nor the field lies beyond a nested object.
    const std::size_t row = json.rfind('{', at), end = json.find('}', at);
    const std::size_t f = json.find("\"" + name + "\": ", row);
    // The search runs on to the end of the report, so a hit past the closing brace belongs to a
    // later instance and counts as missing.
    if (f == std::string::npos || f > end) return -1;
    // The 4 covers the two quotes, the colon and the space: for boxX the number starts 8
    // characters after the opening quote. The conversion stops by itself at the comma or brace
    // that follows.
    return std::strtod(json.c_str() + f + name.size() + 4, nullptr);
}

// An input script that presses the menu's sound toggle at each of the frames, found from a
// first run's report; empty if the toggle was not found.
std::string TandrelCommand::toggleScript(const std::vector<int>& frames) {
    const std::string first = file("first.json");
    if (tandrel({"--headless", "--frames", "150", "--report", first}).status != 0) return "";
    const std::string json = proc::readAll(first);
    const std::string toggle = "\"uiControlName\": \"sound_toggle\"";
    // The middle of the box is its left edge plus half its width. If the toggle is missing, both
    // lookups give -1 and x becomes -1.5, which the check below catches.
    const double x = fieldNear(json, toggle, "boxX") + fieldNear(json, toggle, "boxWidth") / 2;
    const double y = fieldNear(json, toggle, "boxY") + fieldNear(json, toggle, "boxHeight") / 2;
    if (x <= 0) return "";
    const std::string at = " " + std::to_string(x) + " " + std::to_string(y) + "\n";
    std::string script;
    // The button is let go two frames after it goes down: frames 150 and 170 give presses at 150
    // and 170 and releases at 152 and 172.
    for (int f : frames)
        script += std::to_string(f) + " press" + at + std::to_string(f + 2) + " release" + at;
    return file("toggle.txt", script);
}

TEST_F(TandrelCommand, TheSettingsFolderKeepsWhatTheGameSaves) {
    // Switching the sound off saves the settings into the folder.
    const std::string script = toggleScript({150});
    ASSERT_FALSE(script.empty());
    const fs::path settings = dir_ / "settings";
    const proc::Result r = tandrel(
        {"--headless", "--frames", "170", "--input", script, "--settings", settings.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string ini = proc::readAll((settings / "tandrel.ini").string());
    EXPECT_NE(ini.find("game_music_on=0"), std::string::npos) << ini;
    // A finished save must not leave its temporary file beside the settings.
    EXPECT_FALSE(fs::exists(settings / "tandrel.ini.tmp"));

    // The next run starts with the sound off.
    const std::string again = file("again.json");
    // This run gets no input script, so a sound that is off must come from the settings folder.
    ASSERT_EQ(tandrel({"--headless", "--frames", "150", "--settings", settings.string(), "--report",
                       again})
                  .status,
              0);
    EXPECT_NE(proc::readAll(again).find("\"game_music_on\": 0"), std::string::npos);
}

// A link planted at the lock file is refused; the game still saves, and the command says so in
// one line however many saves go without the lock.
TEST_F(TandrelCommand, ALinkAtTheSettingsLockIsReportedOncePerRun) {
    // Two presses make two saves, off and then on; with one save, a message per save could not be
    // told from a message per run.
    const std::string script = toggleScript({150, 170});
    ASSERT_FALSE(script.empty());
    const fs::path settings = dir_ / "settings", lock = settings / "tandrel.ini.lock";
    fs::create_directories(settings);
    // The link's target does not exist. Opening the lock through the link with leave to create
    // would make that file, so its absence at the end shows that the link was not followed.
    fs::create_symlink(dir_ / "elsewhere", lock);
    const proc::Result r = tandrel(
        {"--headless", "--frames", "190", "--input", script, "--settings", settings.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    // The whole error output is compared, so a repeated message fails too.
    EXPECT_EQ(r.err, "tandrel: saving in " + settings.string() +
                         " without the writers' lock: " + lock.string() + " is a link\n");
    EXPECT_NE(proc::readAll((settings / "tandrel.ini").string()).find("game_music_on=1"),
              std::string::npos)
        << "the sound went off and on again";
    EXPECT_FALSE(fs::exists(dir_ / "elsewhere"));
}

// Every output is checked before the first frame: a long run never ends in an output it
// cannot write, and nothing of a failed run is left behind.
TEST_F(TandrelCommand, AnUnwritableOutputFailsBeforeAnyFrame) {
    // A plain file stands where a parent folder is needed, so no folder can be made beneath it.
    const std::string plain = file("plain.txt", "not a folder");
    const fs::path shots = dir_ / "shots";
    const std::string missing = (dir_ / "no" / "such" / "x").string();
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const Case cases[] = {
        {{"--screenshot", missing + ".png"}, "cannot write " + missing + ".png"},
        {{"--report", missing + ".json"}, "cannot write " + missing + ".json"},
        {{"--report", dir_.string()}, "cannot write " + dir_.string()},
        {{"--screenshots", plain + "/shots"}, "cannot make the screenshot folder"},
        {{"--screenshots", loop_}, "cannot make the screenshot folder"},
    };
    for (const Case& c : cases) {
        // The good screenshot options come first and would write a picture at frame 1, so a frame
        // run before the bad output is noticed leaves a trace. The case's own options follow, and
        // a second --screenshots has to replace the first for its message to appear.
        std::vector<std::string> args = {"--headless", "--frames",      "4",           "--every",
                                         "1",          "--screenshots", shots.string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const proc::Result r = tandrel(args);
        EXPECT_EQ(r.status, 1) << c.says;
        EXPECT_NE(r.err.find("tandrel: " + c.says), std::string::npos)
            << "wanted: " << c.says << "\ngot: " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_FALSE(fs::exists(shots / "frame_000001.png")) << c.says;
    }
    // The missing parent folders must not be created on the way to the failure.
    EXPECT_FALSE(fs::exists(dir_ / "no"));
}

// Without a display there is no window to play in: the command says so at once instead of
// running a game nobody sees.
TEST_F(TandrelCommand, NoDisplayPointsToHeadless) {
    // The helper takes no environment, so the runner is called directly. These entries replace
    // what the child inherits, which keeps the result the same on a desktop and on a build
    // machine.
    const proc::Result r =
        proc::run({TANDREL_BINARY, "--frames", "3"}, (dir_ / "log").string(),
                  std::chrono::seconds(20), {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("tandrel: there is no display"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

// The window's test hooks take whole numbers from the environment; anything else is misuse,
// said in one line before any window opens.
TEST_F(TandrelCommand, TheWindowsTestHooksTakeWholeNumbers) {
    for (const char* set : {"TANDREL_DRAW_DELAY_MS=fast", "TANDREL_DRAW_DELAY_MS=10001",
                            "TANDREL_LOSE_CONTEXT_AT_FRAME=-1", "TANDREL_LOSE_CONTEXT_AT_FRAME=1e3",
                            "TANDREL_LOSE_CONTEXT_AT_FRAME=9999999999999999999999"}) {
        // The display is taken away as well, which alone would end in status 1; status 2 shows
        // that the hook's value is checked first.
        const proc::Result r = proc::run({TANDREL_BINARY, "--frames", "3"}, (dir_ / "log").string(),
                                         std::chrono::seconds(20),
                                         {set, "DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="});
        // The name is the part before the equals sign, as in TANDREL_DRAW_DELAY_MS for the first
        // entry.
        const std::string name(set, std::string_view(set).find('='));
        EXPECT_EQ(r.status, 2) << set;
        EXPECT_EQ(r.err.rfind("tandrel: " + name + " needs a ", 0), 0) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

// Frames that no output needs are not drawn; the pictures written are the same as when every
// frame is, screen snapshots included: the test room takes one every 30 frames, and the pause
// shows one of the game it froze.
TEST_F(TandrelCommand, DrawingOnlyTheWrittenFramesChangesNoPicture) {
    // Play, then the pause button, found in a first run's report.
    const std::string first = file("first.json");
    ASSERT_EQ(tandrel({"--headless", "--frames", "150", "--report", first}).status, 0);
    const std::string json = proc::readAll(first);
    const std::string play = "\"uiControlName\": \"playgame\"", pause = "\"type\": \"pause\"";
    const std::string playAt =
        std::to_string(fieldNear(json, play, "boxX") + fieldNear(json, play, "boxWidth") / 2) +
        " " +
        std::to_string(fieldNear(json, play, "boxY") + fieldNear(json, play, "boxHeight") / 2);
    // The pause button is pressed at its own x and y, while Play is pressed in the middle of its
    // box.
    const std::string pauseAt = std::to_string(fieldNear(json, pause, "x")) + " " +
                                std::to_string(fieldNear(json, pause, "y"));
    const std::string paused =
        file("pause.txt", "150 press " + playAt + "\n152 release " + playAt + "\n200 press " +
                              pauseAt + "\n202 release " + pauseAt + "\n");

    const fs::path all = dir_ / "all";
    const std::string last = file("last.png"), report = file("report.json");
    struct Case {
        std::vector<std::string> args;
        std::string frames;
    };
    // The paused run goes on for 30 frames after the press at 200, so its last picture rests on a
    // snapshot from a frame that the single-picture run does not write.
    const Case cases[] = {
        {{"--room", "test"}, "95"},
        {{"--input", paused, "--report", report}, "230"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--headless", "--frames", c.frames};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // The two runs differ only in their screenshot options, so a difference between the
        // pictures can come only from which frames were drawn.
        std::vector<std::string> every = args, once = args;
        every.insert(every.end(), {"--screenshots", all.string(), "--every", "1"});
        once.insert(once.end(), {"--screenshot", last});
        ASSERT_EQ(tandrel(every).status, 0);
        ASSERT_EQ(tandrel(once).status, 0);
        // The number is padded to six digits: 95 gets four zeros and gives frame_000095.
        const std::string shot = "frame_" + std::string(6 - c.frames.size(), '0') + c.frames;
        EXPECT_EQ(proc::readAll(last), proc::readAll((all / (shot + ".png")).string()))
            << c.args[1];
    }
    // Shows that the presses found their buttons; otherwise the second case would compare pictures
    // of a game that was not paused.
    EXPECT_NE(proc::readAll(report).find("\"game_paused\": 1"), std::string::npos);
}

}  // namespace
}  // namespace tandrel
