/*
 * Checks how a list of words becomes a CommandLine, which holds the options and an error text that
 * is empty when the words are accepted. Accepted lines are compared by the options they yield,
 * while refused ones go through a table and are matched by a part of their message. The writing of
 * the report is tested beside them, with string streams in place of standard output and standard
 * error.
 */
#include "front/desktop/command_line.h"

#include <gtest/gtest.h>

#include <sstream>

#include "front/desktop/command_paths.h"

namespace tandrel {
namespace {

// The words start at the first option, without a program name: an empty list is a valid command
// line.
CommandLine parse(std::vector<std::string> args) {
    return parseCommandLine(args);
}

// A value may be the next word or follow an equals sign, as in --seed=42.
TEST(CommandLine, TakesEveryOptionWithItsValue) {
    const CommandLine cl =
        parse({"--headless", "--frames", "120", "--seed=42", "--input", "in.txt", "--screenshot",
               "last.png", "--screenshots", "shots", "--every", "10", "--settings", "cfg",
               "--report", "r.json", "--room", "gallery"});
    ASSERT_EQ(cl.error, "");
    const CommandOptions& o = cl.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.inputFile, "in.txt");
    EXPECT_EQ(o.screenshotFile, "last.png");
    EXPECT_EQ(o.screenshotsDir, "shots");
    EXPECT_EQ(o.every, 10);
    EXPECT_EQ(o.settingsDir, "cfg");
    EXPECT_EQ(o.reportFile, "r.json");
    EXPECT_EQ(o.room, "gallery");
    EXPECT_EQ(parse({"--pixels", "1000000"}).options.pixels, 1000000);
    EXPECT_EQ(parse({"--pixels=1"}).options.pixels, 1);
    // The top of the range is itself accepted; one more, 100000001, is refused in MisuseIsNamed.
    EXPECT_EQ(parse({"--pixels", "100000000"}).options.pixels, CommandOptions::kMostPixels);
    // Without the option the budget is empty rather than 0, a value that --pixels refuses.
    EXPECT_FALSE(parse({}).options.pixels);
    EXPECT_EQ(parse({"--renderer", "cairo"}).options.renderer, WindowRenderer::cairo);
    EXPECT_EQ(parse({"--renderer=gl"}).options.renderer, WindowRenderer::gl);
    EXPECT_EQ(parse({"--renderer", "auto"}).options.renderer, WindowRenderer::automatic);
    EXPECT_EQ(parse({}).options.renderer, WindowRenderer::automatic);
}

TEST(CommandLine, AScreenshotNameEndsInPngInAnyCase) {
    // The bare name .png passes because it has the ending, whereas png without the dot is refused
    // in MisuseIsNamed.
    for (const char* name : {"a.png", "SHOT.PNG", "dir/x.Png", ".png"})
        EXPECT_EQ(parse({"--headless", "--screenshot", name}).error, "") << name;
}

// "-" names standard output: the report goes there, never into a file named "-".
TEST(CommandLine, AReportNamedDashGoesToStandardOutput) {
    CommandOptions o = parse({"--headless", "--report", "-"}).options;
    ASSERT_EQ(o.reportFile, CommandOptions::kStandardOutput);
    std::ostringstream out, err;
    // The error stream must stay empty here, because the failing call below writes to the same
    // stream and its text is compared whole.
    EXPECT_EQ(writeReport(o, "{}\n", out, err), 0);
    EXPECT_EQ(out.str(), "{}\n");
    EXPECT_EQ(err.str(), "");
    out.setstate(std::ios::badbit);  // a closed or full standard output
    EXPECT_EQ(writeReport(o, "{}\n", out, err), 1);
    EXPECT_EQ(err.str(), "tandrel: cannot write the report to standard output\n");
}

TEST(CommandLine, DefaultsAreAWindowInTheFirstRoom) {
    const CommandLine cl = parse({});
    ASSERT_EQ(cl.error, "");
    EXPECT_FALSE(cl.options.headless);
    EXPECT_FALSE(cl.options.frames);
    EXPECT_TRUE(cl.options.room.empty());
    EXPECT_TRUE(parse({"--gallery"}).options.gallery);
    // Asking for help does not excuse a wrong word: the error is still set.
    EXPECT_FALSE(parse({"--help", "--no-such-thing"}).error.empty());
    EXPECT_TRUE(parse({"-h"}).options.help);
}

TEST(CommandLine, MisuseIsNamed) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // The word after an option that needs a value is taken as that value even when it starts with
    // a dash, so --frames -1 is a bad number and not a missing one; an empty value, as in
    // --report=, counts as missing. Forty nines are more than 64 bits can hold and must be
    // refused, not wrapped round into the range. Renderer names must match in case, unlike the
    // .png ending. Rows about the form of a screenshot's name include --headless, since without it
    // the option is refused for another reason.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"headless"}, "unknown option 'headless'"},
        {{"--headless", "--frames"}, "missing value for --frames"},
        {{"--headless", "--input"}, "missing value for --input"},
        {{"--headless", "--report="}, "missing value for --report"},
        {{"--headless", "--frames", "ten"}, "--frames needs a whole number"},
        {{"--headless", "--frames", "-1"}, "--frames needs a whole number"},
        {{"--headless", "--seed", "-3"}, "--seed needs a whole number"},
        {{"--headless", "--screenshots", "d", "--every", "0"}, "--every needs a whole number"},
        {{"--headless", "--every", "5"}, "--every goes with --screenshots"},
        {{"--gallery", "--room", "test"}, "both choose the room"},
        {{"--input", "x.txt"}, "--input works only with --headless"},
        {{"--screenshot", "x.png"}, "--screenshot works only with --headless"},
        // A screenshot is PNG data, whatever its name would say.
        {{"--headless", "--screenshot", "x.jpg"},
         "--screenshot writes a PNG image: its file name must end in .png, not 'x.jpg'"},
        {{"--headless", "--screenshot=shot.png.txt"}, "must end in .png"},
        {{"--headless", "--screenshot", "png"}, "must end in .png"},
        {{"--headless", "--screenshot", "-"}, "must end in .png"},
        {{"--headless=1"}, "--headless takes no value"},
        // The pixel budget: a whole number of pixels a screen could have, in a window.
        {{"--pixels"}, "missing value for --pixels"},
        {{"--pixels="}, "missing value for --pixels"},
        {{"--pixels", "many"}, "--pixels needs a whole number from 1 to 100000000, not 'many'"},
        {{"--pixels", "1e6"}, "--pixels needs a whole number from 1 to 100000000, not '1e6'"},
        {{"--pixels", "0"}, "--pixels needs a whole number from 1 to 100000000, not '0'"},
        {{"--pixels", "-5"}, "--pixels needs a whole number from 1 to 100000000, not '-5'"},
        {{"--pixels", "100000001"}, "--pixels needs a whole number from 1 to 100000000"},
        {{"--pixels", std::string(40, '9')}, "--pixels needs a whole number from 1 to 100000000"},
        {{"--headless", "--pixels", "1000"},
         "--pixels works only in a window, not with --headless"},
        {{"--renderer"}, "missing value for --renderer"},
        {{"--renderer", "GL"}, "--renderer is auto, gl or cairo, not 'GL'"},
        {{"--renderer", "vulkan"}, "--renderer is auto, gl or cairo, not 'vulkan'"},
        {{"--headless", "--renderer", "cairo"},
         "--renderer works only in a window, not with --headless"},
        // What the user typed is quoted: no terminal command gets through, a long word is cut.
        {{"--\x1b]0;x\x07"}, "unknown option '--\\x1b]0;x\\x07'"},
        {{"--headless", "--frames", std::string(100000, '9')},
         "not '9999999999999999999999999999999999999999...'"},
    };
    for (const Case& c : cases) {
        const CommandLine cl = parse(c.args);
        // An empty error fails too, as none of the table's texts can be found in it, so a row
        // passes only if its line was refused for the expected reason. The message prints the
        // first word, so a row needs at least one.
        EXPECT_NE(cl.error.find(c.says), std::string::npos)
            << "args starting " << c.args.front() << " gave: '" << cl.error << "'";
    }
}

}  // namespace
}  // namespace tandrel
