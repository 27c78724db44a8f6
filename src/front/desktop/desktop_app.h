#pragma once
// `tandrel` in a window: the game on the desktop backend (platform/desktop/desktop_window.h).
// The room is drawn at the window's own pixel density and shown letterboxed; the game runs at
// its room's frame rate whatever the display does.

#include <iosfwd>

#include "front/desktop/command_line.h"

namespace tandrel {

// Runs until the window is closed (or --frames frames have run). Returns the exit status: 0;
// 1 when there is no display, no window can be opened or the report cannot be written (checked
// before the window opens and again at the end); 2 for an unknown room or a settings path that
// cannot be used. Messages go to err; a report named "-" goes to out.
int runDesktop(const CommandOptions& options, std::ostream& out, std::ostream& err);

}  // namespace tandrel
