#pragma once
// `tandrel --headless`: runs the game with no window and no display, drawing every frame
// through Cairo into an image, fed by an input script, writing screenshots and a report. The
// platform services are the recording fakes, the clock moves one frame's time per frame, and
// the settings live in memory unless --settings names a folder.

#include <iosfwd>

#include "platform/desktop/command_line.h"

namespace tandrel {

// Returns the exit status: 0, 2 for bad input (options, files, the script), 1 when an output
// file cannot be written. Messages go to err.
int runHeadless(const CommandOptions& options, std::ostream& err);

}  // namespace tandrel
