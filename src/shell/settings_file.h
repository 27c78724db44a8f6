#pragma once
// The settings file tandrel.ini: the sound setting, two stored flags, the first-run mark and
// the best score, kept scrambled (RC4 of its decimal digits, then Base64). Every call opens
// the world's settings store, reads or writes, and closes it again.

#include <string>
#include <string_view>
#include <vector>

namespace tandrel {

class World;

inline constexpr char kSettingsFileName[] = "tandrel.ini";

// Reads the whole file into the globals; missing or damaged values give the defaults.
// Never writes.
void loadini(World& world);
// gamesave 1: writes the best score alone; anything else: the settings and the first-run mark.
void saveini(World& world, int gamesave);

// 1 if the value equals 1, otherwise 0.
int boolean_to_real(double value);

std::string rc4_encrypt_b64(std::string_view text, std::string_view key);
std::string rc4_decrypt_b64(std::string_view text, std::string_view key);

// The bytes the deciphering reads out of a Base64 text before RC4. Invalid characters count as
// -1, so a damaged text still decodes, and a byte may then lie outside 0 to 255.
std::vector<int> decodeBase64Loosely(std::string_view text);

// The best score a deciphered text stands for: its decimal digits read as one number (capped
// at the largest int), or nothing when it has no digit.
bool scoreFromDigits(std::string_view text, int& score);

}  // namespace tandrel
