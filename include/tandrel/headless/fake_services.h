#pragma once
// Stand-ins for every platform service: they record each call and can be scripted, so tests
// see exactly what the game asked of the platform.

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tandrel/runtime/services.h"

namespace tandrel {

/// A Sound that plays nothing and logs every call; a looped sound counts as playing until it
/// is stopped, a one-shot one not at all.
class FakeSound : public Sound {
  public:
    /// One call made on the sound, as the log keeps it.
    struct Call {
        /// The calls a sound takes.
        enum Op { play, stop, stopAll } op;  ///< which call it was
        int sound = -1;                      ///< sound asset number; -1 for stopAll
        int priority = 0;                    ///< as given to play; 0 otherwise
        bool loop = false;                   ///< as given to play; false otherwise
    };
    std::vector<Call> calls;  ///< every call, oldest first
    /// Sounds started with play() since the last clearCalls(), in order.
    std::vector<int> played() const;
    /// Empties the log; what loops goes on playing.
    void clearCalls() { calls.clear(); }

    /// Logged; a looped sound then plays until stopped.
    void play(int sound, int priority, bool loop) override;
    /// Logged; the sound stops looping.
    void stop(int sound) override;
    /// Logged; every looped sound stops.
    void stopAll() override;
    /// True only for a looped sound not stopped since.
    bool isPlaying(int sound) const override { return looping_.count(sound) != 0; }

  private:
    std::set<int> looping_;  ///< one-shot sounds end at once; looped ones play until stopped
};

/// Haptics that do nothing but count what was asked.
class FakeHaptics : public Haptics {
  public:
    std::vector<int> played;  ///< effect numbers, oldest first
    int stops = 0;            ///< stopAll calls so far
    /// Appends the effect to `played`.
    void play(int effect) override { played.push_back(effect); }
    /// Counts in `stops`.
    void stopAll() override { ++stops; }
};

/// Settings files kept in memory by name.
class MemorySettingsStore : public SettingsStore {
  public:
    std::map<std::string, std::string> files;  ///< the stored texts by file name; tests may edit
    int saves = 0;                             ///< texts replaced so far
    bool keepsWritten = true;                  ///< false: as a browser that refuses storage
    /// Returns `keepsWritten` (what is saved stays in `files` either way).
    bool keeps() const override { return keepsWritten; }

  protected:
    /// The text in `files`, or missing.
    Stored load(const std::string& name) override;
    /// Into `files`, counting a save, unless the text there is no longer `base`.
    Replaced replace(const std::string& name, const std::string& text, const Stored& base) override;
    /// Moves the text to the name plus ".damaged"; always true.
    bool setAside(const std::string& name) override;
};

/// A TextDialog answered by the test: from a script of answers given in advance, or request by
/// request. Nothing is shown; answers come out of poll() in the order they were given.
class FakeTextDialog : public TextDialog {
  public:
    /// A request as the game made it.
    struct Request {
        int id;               ///< the id requestText or requestNumber returned
        bool number;          ///< made by requestNumber
        std::string prompt;   ///< as given
        std::string initial;  ///< the default text; a number's as formatNumber writes it
    };
    /// The requests still open, by id (so oldest first); an answer takes its request out, so a
    /// long run holds only what waits for an answer.
    std::map<int, Request> requests;
    /// Answers given, in order, to the coming requests; a request without a scripted answer
    /// stays open until answer() is called.
    void script(bool confirmed, std::string text);
    /// Answers request `id`, also one that is not open (another platform's, or made up): the
    /// result goes out all the same. A confirmed answer to an open number request whose text
    /// is not all a finite number comes back as not confirmed.
    void answer(int id, bool confirmed, std::string text);
    /// Answers the oldest request still open, as a player would the dialog on screen; with
    /// none open, the answer waits for the next request. A text for a number request that is
    /// not a number comes back as not confirmed.
    void answerOpen(bool confirmed, std::string text);

    /// Opens a request, answered at once when a scripted answer waits.
    int requestText(const std::string& prompt, const std::string& initial) override;
    /// As requestText; the request's initial text is formatNumber(initial).
    int requestNumber(const std::string& prompt, double initial) override;
    /// The answers given, oldest first, each once.
    bool poll(DialogResult& result) override;

  private:
    int request(bool number, const std::string& prompt, const std::string& initial);
    std::deque<std::pair<bool, std::string>> scripted_;
    std::deque<DialogResult> ready_;
    int nextId_ = 1;
};

/// System queries answered from fields a test sets; by default a connected GNU/Linux machine,
/// not paused, not in a browser.
class FakeSystem : public SystemInfo {
  public:
    bool paused = false;           ///< returned by osPaused()
    bool browser = false;          ///< returned by inBrowser()
    OsKind os = OsKind::gnuLinux;  ///< returned by osKind()
    bool network = true;           ///< returned by networkConnected()
    /// Returns `paused`.
    bool osPaused() const override { return paused; }
    /// Returns `browser`.
    bool inBrowser() const override { return browser; }
    /// Returns `os`.
    OsKind osKind() const override { return os; }
    /// Returns `network`.
    bool networkConnected() const override { return network; }
};

/// A Browser that opens nothing and keeps the addresses it was given.
class FakeBrowser : public Browser {
  public:
    std::vector<std::string> opened;  ///< every address asked for, oldest first, unchecked
    /// Appends `url` to `opened`.
    void openUrl(const std::string& url) override { opened.push_back(url); }
};

/// A Social network that logs its calls; a login moves the status to `loginResult` at once.
class FakeSocial : public Social {
  public:
    std::string statusText = "IDLE";  ///< returned by status(); tests may set it
    /// The status a login moves to.
    std::string loginResult = "AUTHORISED";
    int inits = 0;                                           ///< init calls so far
    std::vector<std::vector<std::string>> logins;            ///< each login's permissions
    std::vector<std::pair<std::string, KeyValues>> dialogs;  ///< each dialog's kind and values
    /// Counts in `inits`.
    void init() override { ++inits; }
    /// Logs the permissions and sets `statusText` to `loginResult`.
    void login(const std::vector<std::string>& permissions) override;
    /// Returns `statusText`.
    std::string status() const override { return statusText; }
    /// Logs the kind and values in `dialogs`; nothing is shown.
    void dialog(const std::string& kind, const KeyValues& values) override {
        dialogs.emplace_back(kind, values);
    }
};

/// Leaderboards that keep the scores posted and count the rest; by default available, signed
/// out, and a sign-in succeeds at once.
class FakeGameServices : public GameServices {
  public:
    bool isAvailable = true;                            ///< returned by available()
    bool isSignedIn = false;                            ///< returned by signedIn()
    bool signInSucceeds = true;                         ///< false: a sign-in leaves it signed out
    int signIns = 0;                                    ///< signIn calls so far
    int shows = 0;                                      ///< showLeaderboards calls so far
    std::vector<std::pair<std::string, double>> posts;  ///< each post's board and score, in order
    /// Returns `isAvailable`.
    bool available() const override { return isAvailable; }
    /// Returns `isSignedIn`.
    bool signedIn() const override { return isSignedIn; }
    /// Counts in `signIns`; signs in when `signInSucceeds`.
    void signIn() override;
    /// Appends to `posts`, signed in or not.
    void postScore(const std::string& board, double score) override {
        posts.emplace_back(board, score);
    }
    /// Counts in `shows`.
    void showLeaderboards() override { ++shows; }
};

/// Time that moves only when told to.
class FakeClock : public Clock {
  public:
    std::int64_t microsNow = 0;           ///< returned by micros()
    DateTime date{2026, 1, 1, 12, 0, 0};  ///< returned by now(); advance() leaves it
    /// Moves the microsecond count on by `micros` (the date stays).
    void advance(std::int64_t micros) { microsNow += micros; }
    /// Returns `microsNow`.
    std::int64_t micros() const override { return microsNow; }
    /// Returns `date`.
    DateTime now() const override { return date; }
};

}  // namespace tandrel
