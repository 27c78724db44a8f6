/*
 * Turns the argument list into a CommandLine, holding either usable options or the first error
 * found. One pass from left to right reads each option with its value and checks the value on the
 * spot; when an option is repeated, the last one wins. Rules about which options go together wait
 * until the pass is over, so the order of the arguments does not matter to them. After an error
 * the options hold whatever was set before it, so a caller must look at the error first.
 */
#include "front/desktop/command_line.h"

#include <cctype>
#include <charconv>
#include <string_view>

#include "tandrel/runtime/message_quote.h"

namespace tandrel {

namespace {

// Succeeds only if the number takes up the whole string: "12x", " 5" and "+5" all fail, and so
// does a value too large for T. With an unsigned T a minus sign fails too, which is how --seed
// refuses "-1".
template <class T>
bool parseWhole(const std::string& s, T& out) {
    if (s.empty()) return false;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && ptr == s.data() + s.size();
}

// A screenshot is PNG data: a name ending otherwise (".jpg") would hold what it does not say.
bool isPngName(const std::string& s) {
    constexpr std::string_view ext = ".png";
    // Without this the index below would wrap round for names shorter than the ending.
    if (s.size() < ext.size()) return false;
    // Compares the last four characters without regard to case, so "shot.PNG" passes. The cast
    // matters because std::tolower is undefined for negative char values.
    for (std::size_t i = 0; i < ext.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - ext.size() + i])) != ext[i])
            return false;
    return true;
}

}  // namespace

// The defaults 300 and 30 and the limit 100000000 are typed out in this text, so a change to the
// constants in CommandOptions has to be made here as well.
std::string usageText() {
    return "usage: tandrel [options]\n"
           "\n"
           "Without options the game opens in a window.\n"
           "\n"
           "  --help              show this help\n"
           "  --gallery           start in the kit gallery\n"
           "  --autoplay          let the autoplay player play the game\n"
           "  --room NAME         start in room NAME\n"
           "  --seed S            seed the random numbers with S (a whole number)\n"
           "  --settings DIR      keep the settings file in DIR\n"
           "  --report FILE.json  write the run report (frames, globals, instances) at the end;\n"
           "                      --report - writes it to standard output\n"
           "  --frames N          run N frames (headless: default 300; window: then quit)\n"
           "  --pixels N          window: draw the room with at most N pixels (1 to 100000000),\n"
           "                      scaled up to the window, for a slow driver\n"
           "  --renderer NAME     window: auto (the default: the GPU; Cairo without OpenGL\n"
           "                      ES 3 or where the driver draws it in software), gl (the GPU\n"
           "                      even in software) or cairo (never the GPU)\n"
           "\n"
           "  --headless          run with no window and no display; these go with it:\n"
           "  --input FILE        feed timed input from FILE, one event a line:\n"
           "                        FRAME press X Y | FRAME move X Y | FRAME release X Y\n"
           "                        FRAME key down CODE | FRAME key up CODE\n"
           "                        FRAME text WORDS | FRAME paste WORDS | FRAME wheel N\n"
           "                        FRAME answer [WORDS] | FRAME cancel   (# starts a comment)\n"
           "  --screenshot FILE.png   write the last frame (the name must end in .png)\n"
           "  --screenshots DIR   write every K-th frame into DIR\n"
           "  --every K           with --screenshots: K (default 30)\n";
}

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine result;
    CommandOptions& o = result.options;
    // The field alone cannot tell an explicit "--renderer auto" from the default, and the check
    // against --headless has to refuse both that and the other names.
    bool renderer = false;  // --renderer was given
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Splits at the first "=" only, so "--report=a=b.json" gives the value "a=b.json".
        // Arguments that do not start with "--" are left whole.
        if (const std::size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != name.npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        // A switch takes no value: with "--help=1" the field is still set, but the false result
        // leads to the error after the chain.
        auto flag = [&](bool& field) {
            field = true;
            return !inlineValue;
        };
        // The option's value: after "=" or the next argument.
        std::string value;
        // Moves i past the argument it consumes, so it may run only once per option. The next
        // argument is taken whatever it looks like, which lets "--report -" work, but also makes
        // "--room --help" name a room "--help".
        auto takeValue = [&]() {
            if (inlineValue) {
                value = *inlineValue;
                // An empty value, as in "--room=", counts as missing.
                return !value.empty();
            }
            if (i + 1 >= args.size()) return false;
            value = args[++i];
            return !value.empty();
        };
        auto text = [&](std::string& field) {
            if (!takeValue()) return false;
            field = value;
            return true;
        };

        bool ok = true;
        if (name == "--help" || name == "-h") {
            ok = flag(o.help);
        } else if (name == "--headless") {
            ok = flag(o.headless);
        } else if (name == "--gallery") {
            ok = flag(o.gallery);
        } else if (name == "--autoplay") {
            ok = flag(o.autoplay);
        } else if (name == "--frames" || name == "--every") {
            std::int64_t n = 0;
            if (!takeValue()) return fail("missing value for " + name);
            const bool frames = name == "--frames";
            // Zero frames are allowed, but --every has to be at least 1.
            if (!parseWhole(value, n) || n < (frames ? 0 : 1))
                return fail(name + " needs a whole number " +
                            (frames ? "of 0 or more" : "of 1 or more") + ", not " +
                            quotedForMessage(value));
            (frames ? o.frames : o.every) = n;
        } else if (name == "--pixels") {
            std::int64_t n = 0;
            if (!takeValue()) return fail("missing value for --pixels");
            if (!parseWhole(value, n) || n < 1 || n > CommandOptions::kMostPixels)
                return fail("--pixels needs a whole number from 1 to " +
                            std::to_string(CommandOptions::kMostPixels) + ", not " +
                            quotedForMessage(value));
            o.pixels = n;
        } else if (name == "--renderer") {
            if (!takeValue()) return fail("missing value for --renderer");
            if (value == "auto")
                o.renderer = WindowRenderer::automatic;
            else if (value == "gl")
                o.renderer = WindowRenderer::gl;
            else if (value == "cairo")
                o.renderer = WindowRenderer::cairo;
            else
                return fail("--renderer is auto, gl or cairo, not " + quotedForMessage(value));
            renderer = true;
        } else if (name == "--seed") {
            std::uint64_t s = 0;
            if (!takeValue()) return fail("missing value for --seed");
            if (!parseWhole(value, s))
                return fail("--seed needs a whole number of 0 or more, not " +
                            quotedForMessage(value));
            o.seed = s;
        } else if (name == "--room") {
            ok = text(o.room);
        } else if (name == "--settings") {
            ok = text(o.settingsDir);
        } else if (name == "--report") {
            ok = text(o.reportFile);
        } else if (name == "--input") {
            ok = text(o.inputFile);
        } else if (name == "--screenshot") {
            ok = text(o.screenshotFile);
            // Tested only once a value was read, so a missing one gets the "missing value" message
            // instead.
            if (ok && !isPngName(o.screenshotFile))
                return fail(
                    "--screenshot writes a PNG image: its file name must end in .png, not " +
                    quotedForMessage(o.screenshotFile));
        } else if (name == "--screenshots") {
            ok = text(o.screenshotsDir);
        } else {
            // No value has been taken on this path, so args[i] is still the argument as typed,
            // with any "=" part.
            return fail("unknown option " + quotedForMessage(args[i]));
        }
        // A switch gets here only through an inline value, a text option only through a missing or
        // empty one; the names tell "--help=1" from "--room=".
        if (!ok) {
            if (inlineValue && (name == "--help" || name == "-h" || name == "--headless" ||
                                name == "--gallery" || name == "--autoplay"))
                return fail(name + " takes no value");
            return fail("missing value for " + name);
        }
    }

    // Help skips the combination rules below, so "--help --every 5" is accepted, while an unknown
    // option or a bad value has already failed in the loop.
    if (o.help) return result;
    if (o.gallery && !o.room.empty()) return fail("--gallery and --room both choose the room");
    // Tests whether the optional was set, not its number, and the same goes for pixels below.
    if (o.every && o.screenshotsDir.empty()) return fail("--every goes with --screenshots");
    if (o.headless && o.pixels) return fail("--pixels works only in a window, not with --headless");
    if (o.headless && renderer)
        return fail("--renderer works only in a window, not with --headless");
    if (!o.headless) {
        // The first entry spells out std::pair to fix the type for the other two. If several of
        // these were given, the first in this list is the one reported.
        for (const auto& [given, option] : {std::pair{!o.inputFile.empty(), "--input"},
                                            {!o.screenshotFile.empty(), "--screenshot"},
                                            {!o.screenshotsDir.empty(), "--screenshots"}})
            if (given) return fail(std::string(option) + " works only with --headless");
    }
    return result;
}

}  // namespace tandrel
