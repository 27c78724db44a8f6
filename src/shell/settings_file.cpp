#include "shell/settings_file.h"

#include <array>
#include <climits>
#include <cstdint>

#include "shell/build_settings.h"
#include "shell/globals.h"
#include "tandrel/runtime/settings_store.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

namespace {

constexpr char kGame[] = "game";
constexpr char kSettings[] = "settings";
constexpr char kFirstRun[] = "firstrun";
constexpr char kMusicOn[] = "game_music_on";
constexpr char kHapticOn[] = "game_haptic_on";
constexpr char kSoundEffectsOn[] = "game_sound_effects_on";
constexpr char kBestScore[] = "game_touchfeed";
// Stands for "no stored score", both as the default and as a stored text.
constexpr char kNoStoredScore[] = "1";

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

class Rc4 {
  public:
    explicit Rc4(std::string_view key) {
        for (int i = 0; i < 256; ++i)
            s_[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
        if (key.empty()) return;
        int j = 0;
        for (std::size_t i = 0; i < 256; ++i) {
            j = (j + s_[i] + static_cast<unsigned char>(key[i % key.size()])) % 256;
            std::swap(s_[i], s_[static_cast<std::size_t>(j)]);
        }
    }
    std::uint8_t next() {
        i_ = (i_ + 1) % 256;
        j_ = (j_ + s_[i_]) % 256;
        std::swap(s_[i_], s_[j_]);
        return s_[(s_[i_] + s_[j_]) % 256];
    }

  private:
    std::array<std::uint8_t, 256> s_{};
    std::size_t i_ = 0, j_ = 0;
};

int alphabetValue(char ch) {
    const std::size_t at = kAlphabet.find(ch);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// A stored flag is off only when it is exactly 0.
int flagFrom(double stored) {
    return stored == 0 ? 0 : 1;
}

}  // namespace

int boolean_to_real(double value) {
    return value == 1 ? 1 : 0;
}

std::string rc4_encrypt_b64(std::string_view text, std::string_view key) {
    Rc4 rc4(key);
    std::string bytes;
    bytes.reserve(text.size());
    for (char ch : text) bytes += static_cast<char>(static_cast<unsigned char>(ch) ^ rc4.next());

    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - at);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k)
            group = (group << 8) | (k < n ? static_cast<unsigned char>(bytes[at + k]) : 0u);
        for (std::size_t k = 0; k < 4; ++k)
            out += k <= n ? kAlphabet[(group >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

std::vector<int> decodeBase64Loosely(std::string_view text) {
    const std::size_t length = text.size();
    std::string padded(text);
    while (padded.size() % 4 != 0) padded += '=';
    std::vector<int> bytes;
    bytes.reserve(length / 4 * 3 + 3);
    for (std::size_t at = 0; at < length; at += 4) {
        const int a = alphabetValue(padded[at]);
        const int b = alphabetValue(padded[at + 1]);
        const int c = alphabetValue(padded[at + 2]);
        const int d = alphabetValue(padded[at + 3]);
        // Signed arithmetic on purpose: a -1 shifted right stays -1, which is what makes a
        // damaged group decode to the bytes described in docs/play.md. Left shifts go through
        // unsigned so that a negative value is never shifted.
        auto shl = [](int v, int n) { return static_cast<int>(static_cast<unsigned>(v) << n); };
        bytes.push_back((shl(a, 2) & 255) | (b >> 4));
        if (c >= 0) bytes.push_back((shl(b, 4) & 255) | (c >> 2));
        if (d >= 0) bytes.push_back((shl(c, 6) & 255) | d);
    }
    return bytes;
}

std::string rc4_decrypt_b64(std::string_view text, std::string_view key) {
    Rc4 rc4(key);
    std::string out;
    for (int byte : decodeBase64Loosely(text))
        // An out-of-range byte (only -1 can occur) keeps its low eight bits, as a byte would.
        out += static_cast<char>(static_cast<std::uint8_t>(byte) ^ rc4.next());
    return out;
}

bool scoreFromDigits(std::string_view text, int& score) {
    bool any = false;
    long long value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') continue;
        any = true;
        value = std::min<long long>(value * 10 + (ch - '0'), INT_MAX);
    }
    if (any) score = static_cast<int>(value);
    return any;
}

namespace {

// The best score a stored text stands for: 1 for no stored score.
int storedScore(const std::string& stored) {
    int score = 1;
    if (stored != kNoStoredScore) scoreFromDigits(rc4_decrypt_b64(stored, build::kScoreKey), score);
    return score;
}

// A save never lowers the best score, whichever game stored the higher one and whenever.
bool keepHigherScore(const std::string& stored, const std::string& written) {
    return storedScore(stored) > storedScore(written);
}

}  // namespace

void loadini(World& world) {
    Globals& g = globals(world);
    SettingsStore& store = world.settings();
    store.open(kSettingsFileName);
    g.gamestat_first_run = store.readNumber(kGame, kFirstRun, 1);
    g.game_sound_effects_on = flagFrom(store.readNumber(kSettings, kSoundEffectsOn, 1));
    g.game_music_on = flagFrom(store.readNumber(kSettings, kMusicOn, 1));
    g.game_haptic_on = flagFrom(store.readNumber(kSettings, kHapticOn, 1));
    g.highScore = storedScore(store.readText(kSettings, kBestScore, kNoStoredScore));
    store.close();
}

void saveini(World& world, int gamesave) {
    const Globals& g = globals(world);
    SettingsStore& store = world.settings();
    if (gamesave == 1) {
        // Another game on the same file (a second window) may have saved a higher best since
        // this one loaded, or may save one while this save is under way: that one stays.
        store.open(kSettingsFileName);
        if (storedScore(store.readText(kSettings, kBestScore, kNoStoredScore)) <= g.highScore)
            store.writeText(kSettings, kBestScore,
                            rc4_encrypt_b64(std::to_string(g.highScore), build::kScoreKey),
                            keepHigherScore);
    } else {
        store.open(kSettingsFileName);
        store.writeNumber(kSettings, kMusicOn, boolean_to_real(g.game_music_on));
        store.writeNumber(kSettings, kHapticOn, boolean_to_real(g.game_haptic_on));
        store.writeNumber(kSettings, kSoundEffectsOn, boolean_to_real(g.game_sound_effects_on));
        store.writeNumber(kGame, kFirstRun, g.gamestat_first_run);
    }
    store.close();
}

}  // namespace tandrel
