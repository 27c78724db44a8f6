#pragma once
// The files and folders a tandrel run names, checked before any frame runs so that a long run
// never ends in an output it cannot write: the settings folder and the input script are the
// user's to get right (status 2), the report, the screenshot and the screenshot folder are
// outputs (status 1). A report named "-" goes to standard output.

#include <cstddef>
#include <iosfwd>
#include <string>

#include "front/desktop/command_line.h"
#include "tandrel/headless/input_script.h"

namespace tandrel {

// Largest input script read: far more than any replay needs, and an endless file stops here.
inline constexpr std::size_t kMaxScriptBytes = std::size_t{16} << 20;

// Checks every path of the options, makes the screenshot folder, and reads and parses the
// input script into `script`. Returns 0, or the exit status after one line on `err`.
int prepareCommandPaths(const CommandOptions& options, InputScript& script, std::ostream& err);

// Writes the run report into the options' report file, or onto `out` when that is "-".
// Returns 0, or 1 after one line on `err`.
int writeReport(const CommandOptions& options, const std::string& json, std::ostream& out,
                std::ostream& err);

}  // namespace tandrel
