#pragma once
/// @file
/// Whole text files on a POSIX system, as a command reads its input and writes its outputs.

#include <cstddef>
#include <string>

namespace tandrel {

/// How reading a text file went: read whole; not readable (missing, a folder, an error); or
/// longer than the limit.
enum class ReadResult { ok, unreadable, tooLarge };

/// Reads the whole file at `path` into `text`, at most `limit` bytes; an endless file (a
/// device, a pipe that never ends) stops there and reads as too large. `text` holds the file
/// only when the result is ok.
ReadResult readTextFile(const std::string& path, std::string& text, std::size_t limit);
/// Writes a whole text file; false when it cannot.
bool writeTextFile(const std::string& path, const std::string& text);
/// Whether a file could be written at `path`, found without changing what is there: a file made
/// to find out is removed again.
bool canWriteFile(const std::string& path);

}  // namespace tandrel
