#pragma once
// `tandrel --headless`: runs the game with no window and no display, fed by an input script
// and the autoplay player, writing screenshots and a report. Only the frames written are drawn
// through Cairo (the others cost their logic alone). The platform services are the recording
// fakes, the clock moves one frame's time per frame, and the settings live in memory unless
// --settings names a folder. Every path is checked before the first frame runs.

#include <iosfwd>

#include "front/desktop/command_line.h"

namespace tandrel {

// Returns the exit status: 0, 2 for bad input (options, files, the script), 1 when an output
// file cannot be written. Messages go to err; a report named "-" goes to out.
int runHeadless(const CommandOptions& options, std::ostream& out, std::ostream& err);

}  // namespace tandrel
