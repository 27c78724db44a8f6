// The tandrel command's options: the input is the argument list, the arguments separated by
// NUL bytes. Any list is taken or refused with a message that shows no control byte and
// stays short; taken options hold only values the runner accepts.

#include <string>
#include <vector>

#include "front/desktop/command_line.h"
#include "fuzz_check.h"

using namespace tandrel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::asText(data, size);
    std::vector<std::string> args;
    std::size_t start = 0;
    while (start <= text.size() && args.size() < 64) {
        const std::size_t end = std::min(text.find('\0', start), text.size());
        args.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    const CommandLine cl = parseCommandLine(args);
    if (!cl.error.empty()) {
        FUZZ_CHECK(fuzz::printable(cl.error));
        FUZZ_CHECK(cl.error.size() < 400);
        return 0;
    }
    const CommandOptions& o = cl.options;
    if (o.help) return 0;  // --help is answered before the options are weighed
    FUZZ_CHECK(!o.frames || *o.frames >= 0);
    FUZZ_CHECK(!o.every || (*o.every >= 1 && !o.screenshotsDir.empty()));
    FUZZ_CHECK(!o.pixels ||
               (!o.headless && *o.pixels >= 1 && *o.pixels <= CommandOptions::kMostPixels));
    FUZZ_CHECK(o.headless || (o.inputFile.empty() && o.screenshotFile.empty()));
    // A screenshot is PNG data: only a name that says so is taken.
    const std::string& shot = o.screenshotFile;
    FUZZ_CHECK(shot.empty() ||
               (shot.size() >= 4 && (shot.back() | 0x20) == 'g' &&
                (shot[shot.size() - 2] | 0x20) == 'n' && (shot[shot.size() - 3] | 0x20) == 'p' &&
                shot[shot.size() - 4] == '.'));
    return 0;
}
