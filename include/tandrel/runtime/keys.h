#pragma once
/// @file
/// Key codes for InputState and the key events.

/// Key codes, the classic virtual-key numbering the game's rules are written in. Letters are
/// their upper-case ASCII codes (65 to 90), digits theirs (48 to 57).
namespace tandrel::keys {
///@{
/// A key that has no letter or digit.
inline constexpr int backspace = 8;
inline constexpr int tab = 9;
inline constexpr int enter = 13;
inline constexpr int shift = 16;
inline constexpr int control = 17;
inline constexpr int alt = 18;
inline constexpr int escape = 27;
inline constexpr int space = 32;
inline constexpr int pageUp = 33;
inline constexpr int pageDown = 34;
inline constexpr int end = 35;
inline constexpr int home = 36;
inline constexpr int left = 37;
inline constexpr int up = 38;
inline constexpr int right = 39;
inline constexpr int down = 40;
inline constexpr int insert = 45;
inline constexpr int del = 46;
inline constexpr int f11 = 122;
///@}
/// Key codes run from 0 to below this; InputState ignores any other.
inline constexpr int count = 256;
}  // namespace tandrel::keys
