// The tandrel command: the game in a window, or headless with screenshots and a report.

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#if TANDREL_HAS_DESKTOP
#include "front/desktop/command_line.h"
#include "front/desktop/desktop_app.h"
#include "front/headless/headless_runner.h"
#endif

int main(int argc, char** argv) {
#if TANDREL_HAS_DESKTOP
    using namespace tandrel;
    const CommandLine cl = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!cl.error.empty()) {
        std::cerr << "tandrel: " << cl.error << "\ntry 'tandrel --help'\n";
        return 2;
    }
    const CommandOptions& options = cl.options;
    if (options.help) {
        std::cout << usageText();
        return 0;
    }
    try {
        if (options.headless) return runHeadless(options, std::cout, std::cerr);
        return runDesktop(options, std::cout, std::cerr);
    } catch (const std::exception& e) {
        // Every path is checked before the run; this is the last line against what is not.
        std::cerr << "tandrel: " << e.what() << "\n";
        return 1;
    }
#else
    (void)argc;
    (void)argv;
    std::cerr << "tandrel: built without the desktop front end (TANDREL_DESKTOP=OFF)\n";
    return 1;
#endif
}
