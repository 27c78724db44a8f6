#pragma once
// Whole text files on a POSIX system, as a command reads its input and writes its outputs.

#include <cstddef>
#include <string>

namespace tandrel {

enum class ReadResult { ok, unreadable, tooLarge };

/// Reads at most `limit` bytes; an endless file (a device, a pipe that never ends) stops there
/// and reads as too large.
ReadResult readTextFile(const std::string& path, std::string& text, std::size_t limit);
/// Writes a whole text file; false when it cannot.
bool writeTextFile(const std::string& path, const std::string& text);
/// Whether a file could be written at `path`, found without changing what is there: a file made
/// to find out is removed again.
bool canWriteFile(const std::string& path);

}  // namespace tandrel
