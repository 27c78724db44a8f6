#pragma once
/// @file
/// Text from a file or the command line, quoted for a terminal message. What the user wrote
/// reaches the message, but never a byte that a terminal takes as a command.

#include <cstddef>
#include <string>
#include <string_view>

namespace tandrel {

/// `text` in single quotes, safe to print. Control characters (C0, DEL, C1) and bytes that are
/// not UTF-8 become `\xNN`, a backslash becomes `\\`; past `limit` characters the text is cut
/// and `...` follows it.
std::string quotedForMessage(std::string_view text, std::size_t limit = 40);

}  // namespace tandrel
