/*
 * Loads and saves the game's settings through an in-memory platform and checks the RC4 and Base64
 * scrambling of the best score. A fixture test plants INI text with store(), calls loadini or
 * saveini, and then compares the globals with the text left in the file. The second argument of
 * saveini picks what is written: 1 for the best score alone, 0 for the flags. The two halves meet
 * in game_touchfeed, whose expected text is computed with the same codec that the Rc4Base64 tests
 * check directly.
 */
#include "shell/settings_file.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/build_settings.h"
#include "shell/globals.h"
#include "tandrel/headless/headless_platform.h"

namespace tandrel {
namespace {

// Expected texts are computed with the build's own key, so a build with another key needs no new
// strings here.
const std::string kKey = build::kScoreKey;

class SettingsFile : public testing::Test {
  protected:
    HeadlessPlatform p;
    // Bound to the world inside p, so p has to be declared first: members are initialised in the
    // order of declaration.
    Globals& g = globals(p.world);

    std::string& file() { return p.settings.files[kSettingsFileName]; }
    void store(const std::string& text) { file() = text; }
    // The stored text of one key, or nothing.
    std::string stored(const std::string& section, const std::string& key) {
        // Reads through the settings store, not by searching the text. The fallback tells an
        // absent key from one stored with an empty value.
        p.settings.open(kSettingsFileName);
        std::string v = p.settings.readText(section, key, "<missing>");
        p.settings.close();
        return v;
    }
};

TEST_F(SettingsFile, FreshInstallGivesTheDefaultsAndWritesNothing) {
    // Both values differ from the defaults, so the checks below fail if loading leaves the globals
    // alone when there is no file.
    g.highScore = 7;
    g.game_music_on = 0;
    loadini(p.world);
    EXPECT_EQ(g.highScore, 1);
    EXPECT_EQ(g.game_music_on, 1);
    EXPECT_EQ(g.game_sound_effects_on, 1);
    EXPECT_EQ(g.game_haptic_on, 1);
    EXPECT_EQ(g.gamestat_first_run, 1);
    EXPECT_EQ(p.settings.saves, 0);
    EXPECT_TRUE(p.settings.files.empty());
}

// Loading turns 5 and -1 into 1.
TEST_F(SettingsFile, OnlyAStoredZeroSwitchesAFlagOff) {
    store(
        "[settings]\ngame_music_on=5\ngame_haptic_on=-1\ngame_sound_effects_on=0\n"
        "[game]\nfirstrun=0\n");
    loadini(p.world);
    EXPECT_EQ(g.game_music_on, 1);
    EXPECT_EQ(g.game_haptic_on, 1);
    EXPECT_EQ(g.game_sound_effects_on, 0);
    EXPECT_EQ(g.gamestat_first_run, 0);
}

TEST_F(SettingsFile, StoredBestScoreLoadsEvenWhenZero) {
    // A stored text is decrypted, stripped to its digits and read as a number. "x-" leaves no
    // digit and gives the default 1, while twenty nines stop at the largest int instead of
    // overflowing.
    const struct {
        std::string text;
        int expect;
    } cases[] = {
        {rc4_encrypt_b64("0", kKey), 0},
        {rc4_encrypt_b64("37", kKey), 37},
        {"1", 1},  // the literal text means no stored score
        {rc4_encrypt_b64("1", kKey), 1},
        {"", 1},  // no digit at all: as if nothing were stored
        {rc4_encrypt_b64("x-", kKey), 1},
        {rc4_encrypt_b64("-12", kKey), 12},  // the minus sign is dropped with the non-digits
        {rc4_encrypt_b64("99999999999999999999", kKey), 2147483647},
    };
    for (const auto& c : cases) {
        store("[settings]\ngame_touchfeed=" + c.text + "\n");
        // No case expects 555, so a load that failed to set the score would show.
        g.highScore = 555;
        loadini(p.world);
        EXPECT_EQ(g.highScore, c.expect) << "stored '" << c.text << "'";
    }
    EXPECT_EQ(p.settings.saves, 0);
}

TEST_F(SettingsFile, SavingTheBestScoreWritesItScrambledAndAlone) {
    store("[settings]\ngame_music_on=0\n");
    g.highScore = 42;
    g.game_music_on = 1;  // not saved with the best score
    saveini(p.world, 1);
    EXPECT_EQ(stored("settings", "game_touchfeed"), rc4_encrypt_b64("42", kKey));
    EXPECT_EQ(stored("settings", "game_music_on"), "0");
    EXPECT_EQ(stored("game", "firstrun"), "<missing>");
    // Cleared first, so that 42 can only come back from the file.
    g.highScore = 0;
    loadini(p.world);
    EXPECT_EQ(g.highScore, 42);
}

// Two windows on one file: the one that loaded a lower best must not overwrite the higher best
// the other saved meanwhile; a best above it is still saved.
TEST_F(SettingsFile, ABestScoreSavedMeanwhileByAnotherGameIsNeverLowered) {
    store("[settings]\ngame_touchfeed=" + rc4_encrypt_b64("10", kKey) + "\n");
    loadini(p.world);
    store("[settings]\ngame_touchfeed=" + rc4_encrypt_b64("50", kKey) + "\n");  // the other
    // 20 beats the 10 this game loaded but not the 50 now in the file. The save therefore has to
    // compare with the file as it is at that moment, not with what was loaded earlier.
    g.highScore = 20;
    saveini(p.world, 1);
    EXPECT_EQ(stored("settings", "game_touchfeed"), rc4_encrypt_b64("50", kKey));
    g.highScore = 51;
    saveini(p.world, 1);
    EXPECT_EQ(stored("settings", "game_touchfeed"), rc4_encrypt_b64("51", kKey));
}

TEST_F(SettingsFile, SwitchingTheSoundOffOnAFreshInstallWritesTheSettingsOnly) {
    loadini(p.world);
    g.game_music_on = 0;
    saveini(p.world, 0);
    EXPECT_EQ(p.settings.saves, 1);
    // The whole text is compared, which fixes the order of the keys and the blank line between
    // sections. The best score of 1 set by loading is not written, so the file still says that
    // none was stored.
    EXPECT_EQ(file(),
              "[settings]\ngame_music_on=0\ngame_haptic_on=1\ngame_sound_effects_on=1\n"
              "\n[game]\nfirstrun=1\n");
    EXPECT_EQ(stored("settings", "game_touchfeed"), "<missing>");
}

// Stricter than loading: a 5 in the file loads as on, but a 5 in memory is saved as "0". Code that
// sets a flag has to use exactly 1 for on.
TEST_F(SettingsFile, FlagsAreSavedAsOneOnlyWhenExactlyOne) {
    EXPECT_EQ(boolean_to_real(1), 1);
    EXPECT_EQ(boolean_to_real(0), 0);
    EXPECT_EQ(boolean_to_real(5), 0);
    EXPECT_EQ(boolean_to_real(-1), 0);
    EXPECT_EQ(boolean_to_real(0.5), 0);
    g.game_haptic_on = 5;
    saveini(p.world, 0);
    EXPECT_EQ(stored("settings", "game_haptic_on"), "0");
}

// A file as an INI editor or another tool may leave it: a byte-order mark, CRLF line ends,
// comments, spaces around "=", quoted values and sections we do not know.
TEST_F(SettingsFile, ReadsAFileWrittenByOtherIniTools) {
    const std::string best = rc4_encrypt_b64("23", kKey);
    store(
        "\xEF\xBB\xBF; written by hand\r\n[other]\r\nname = value\r\n\r\n"
        "[settings]\r\n# the sound\r\ngame_music_on = 0\r\ngame_touchfeed = " +
        best + "\r\ngame_haptic_on=\"0\"\r\n[game]\r\nfirstrun = 3\r\n");
    loadini(p.world);
    EXPECT_EQ(g.game_music_on, 0);
    EXPECT_EQ(g.game_haptic_on, 0);
    EXPECT_EQ(g.game_sound_effects_on, 1);
    // firstrun keeps its number, 3, where the sound flags are reduced to 0 or 1.
    EXPECT_EQ(g.gamestat_first_run, 3);
    EXPECT_EQ(g.highScore, 23);
    // Writing keeps what we do not own.
    saveini(p.world, 1);
    EXPECT_EQ(stored("other", "name"), "value");
    EXPECT_EQ(stored("settings", "game_music_on"), "0");
}

// Three bytes make four characters. One byte left over ends in two pads and two bytes in one, so
// "1234" takes eight characters, the last two of them pads.
TEST(Rc4Base64, LengthsFollowTheBase64Groups) {
    const struct {
        std::string digits;
        std::size_t length;
        std::string ending;
    } cases[] = {
        {"7", 4, "=="}, {"42", 4, "="}, {"123", 4, ""}, {"1234", 8, "=="}, {"", 0, ""},
    };
    for (const auto& c : cases) {
        const std::string out = rc4_encrypt_b64(c.digits, kKey);
        EXPECT_EQ(out.size(), c.length) << c.digits;
        // Also right for the empty text: find_last_not_of gives npos, and the unsigned arithmetic
        // wraps around to 0 pads.
        const std::size_t pads = out.size() - out.find_last_not_of('=') - 1;
        EXPECT_EQ(pads, c.ending.size()) << c.digits;
        EXPECT_EQ(out.find_first_not_of(
                      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
                  std::string::npos);
    }
}

// Published RC4 test vector (key "Key", plaintext "Plaintext") in Base64.
TEST(Rc4Base64, MatchesStandardRc4AndBase64) {
    EXPECT_EQ(rc4_encrypt_b64("Plaintext", "Key"), "u/MW6NlArwrT");
    EXPECT_EQ(rc4_decrypt_b64("u/MW6NlArwrT", "Key"), "Plaintext");
    // Eight bytes leave two over, hence one pad. Decoding must not depend on that pad being there.
    std::string unpadded = rc4_encrypt_b64("Plaintex", "Key");
    ASSERT_EQ(unpadded.back(), '=');
    unpadded.pop_back();
    EXPECT_EQ(rc4_decrypt_b64(unpadded, "Key"), "Plaintex");
}

TEST(Rc4Base64, EveryScoreSurvivesTheRoundTrip) {
    // ASSERT stops at the first score that fails instead of reporting up to 100001 of them.
    for (int n = 0; n <= 100000; ++n) {
        const std::string digits = std::to_string(n);
        ASSERT_EQ(rc4_decrypt_b64(rc4_encrypt_b64(digits, kKey), kKey), digits);
    }
    for (long long n : {999999LL, 123456789LL, 2147483647LL, 9223372036854775807LL}) {
        const std::string digits = std::to_string(n);
        EXPECT_EQ(rc4_decrypt_b64(rc4_encrypt_b64(digits, kKey), kKey), digits);
    }
}

// The -1 of an unknown character has all its bits set. In the first or second place of a group it
// is mixed into the bytes around it; in the third or fourth place the byte it would complete is
// dropped.
TEST(Rc4Base64, DamagedTextStillDecodesByTheLooseRules) {
    // "QUJD" is "ABC"; '*' is outside the alphabet and counts as -1.
    EXPECT_EQ(decodeBase64Loosely("QUJD"), (std::vector<int>{65, 66, 67}));
    const int q = 16, u = 20, j = 9, d = 3;  // values of 'Q', 'U', 'J', 'D'
    // In numbers 253, 66, 67: the bad character fills the upper six bits of the first byte, and
    // the rest decodes as usual.
    EXPECT_EQ(decodeBase64Loosely("*UJD"),
              (std::vector<int>{252 | (u >> 4), ((u << 4) & 255) | (j >> 2), 67}));
    // The first byte is -1 and not 255, because the bits taken from the second character are not
    // masked.
    EXPECT_EQ(decodeBase64Loosely("Q*JD"),
              (std::vector<int>{-1, 240 | (j >> 2), ((j << 6) & 255) | d}));
    // In numbers 65, 195: the middle byte is missing, so the result is one shorter.
    EXPECT_EQ(decodeBase64Loosely("QU*D"),
              (std::vector<int>{((q << 2) & 255) | (u >> 4), 192 | d}));
    EXPECT_EQ(decodeBase64Loosely("QUJ*"), (std::vector<int>{65, 66}));
    EXPECT_EQ(decodeBase64Loosely("QUJDQ"), (std::vector<int>{65, 66, 67, -1}));
    EXPECT_TRUE(decodeBase64Loosely("").empty());
}

TEST_F(SettingsFile, DamagedBestScoreGivesSomeScoreAndNeverWrites) {
    std::string good = rc4_encrypt_b64("4711", kKey);
    // Each of the eight characters is replaced in turn by each bad one. Which score comes out is
    // left open; it only has to replace the -5 and not be negative.
    for (std::size_t at = 0; at < good.size(); ++at) {
        for (char bad : {'*', '=', '.', ' '}) {
            std::string damaged = good;
            damaged[at] = bad;
            store("[settings]\ngame_touchfeed=" + damaged + "\n");
            g.highScore = -5;
            loadini(p.world);
            EXPECT_GE(g.highScore, 0) << damaged;
        }
    }
    store("[settings]\ngame_touchfeed=\x01\x02\n");  // a line of control bytes: skipped
    loadini(p.world);
    EXPECT_EQ(g.highScore, 1);
    EXPECT_EQ(p.settings.saves, 0);
}

}  // namespace
}  // namespace tandrel
