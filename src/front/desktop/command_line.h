#pragma once
// The options of the tandrel command, parsed into one struct.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tandrel/desktop/window_renderer.h"

namespace tandrel {

struct CommandOptions {
    bool help = false;
    bool headless = false;
    bool gallery = false;   // start in the room "gallery"
    bool autoplay = false;  // the autoplay player plays (headless, or as a demo in a window)

    std::optional<std::int64_t> frames;  // headless: default 300; window: quit after N
    std::optional<std::uint64_t> seed;
    std::optional<std::int64_t> pixels;  // window: draw the room with at most N pixels
    // window: --renderer auto (the GPU, Cairo without one or on a software one), gl, cairo
    WindowRenderer renderer = WindowRenderer::automatic;
    std::string room;
    std::string settingsDir;
    std::string reportFile;  // kStandardOutput: the report goes to standard output
    // Headless only.
    std::string inputFile;
    std::string screenshotFile;
    std::string screenshotsDir;
    std::optional<std::int64_t> every;

    static constexpr const char* kStandardOutput = "-";
    static constexpr std::int64_t kDefaultFrames = 300;
    static constexpr std::int64_t kDefaultEvery = 30;
    // Beyond any screen (an 8K one has 33 million): a larger budget is a mistake.
    static constexpr std::int64_t kMostPixels = 100000000;
};

struct CommandLine {
    CommandOptions options;
    std::string error;  // empty when the options are good
};

// Parses the arguments after the program name.
CommandLine parseCommandLine(const std::vector<std::string>& args);

std::string usageText();

}  // namespace tandrel
