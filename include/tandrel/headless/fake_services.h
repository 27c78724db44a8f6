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

class FakeSound : public Sound {
  public:
    struct Call {
        enum Op { play, stop, stopAll } op;
        int sound = -1;
        int priority = 0;
        bool loop = false;
    };
    std::vector<Call> calls;
    /// Sounds started with play() since the last clearCalls(), in order.
    std::vector<int> played() const;
    void clearCalls() { calls.clear(); }

    void play(int sound, int priority, bool loop) override;
    void stop(int sound) override;
    void stopAll() override;
    bool isPlaying(int sound) const override { return looping_.count(sound) != 0; }

  private:
    std::set<int> looping_;  ///< one-shot sounds end at once; looped ones play until stopped
};

class FakeHaptics : public Haptics {
  public:
    std::vector<int> played;  ///< effect numbers
    int stops = 0;
    void play(int effect) override { played.push_back(effect); }
    void stopAll() override { ++stops; }
};

/// Settings files kept in memory by name.
class MemorySettingsStore : public SettingsStore {
  public:
    std::map<std::string, std::string> files;
    int saves = 0;
    bool keepsWritten = true;  ///< false: as a browser that refuses storage
    bool keeps() const override { return keepsWritten; }

  protected:
    Stored load(const std::string& name) override;
    Replaced replace(const std::string& name, const std::string& text, const Stored& base) override;
    bool setAside(const std::string& name) override;
};

class FakeTextDialog : public TextDialog {
  public:
    struct Request {
        int id;
        bool number;
        std::string prompt;
        std::string initial;
    };
    /// The requests still open, by id (so oldest first); an answer takes its request out, so a
    /// long run holds only what waits for an answer.
    std::map<int, Request> requests;
    /// Answers given, in order, to the coming requests; a request without a scripted answer
    /// stays open until answer() is called.
    void script(bool confirmed, std::string text);
    /// Also for an id that is not open (another platform's, or made up): the result goes out.
    void answer(int id, bool confirmed, std::string text);
    /// Answers the oldest request still open, as a player would the dialog on screen; with
    /// none open, the answer waits for the next request. A text for a number request that is
    /// not a number comes back as not confirmed.
    void answerOpen(bool confirmed, std::string text);

    int requestText(const std::string& prompt, const std::string& initial) override;
    int requestNumber(const std::string& prompt, double initial) override;
    bool poll(DialogResult& result) override;

  private:
    int request(bool number, const std::string& prompt, const std::string& initial);
    std::deque<std::pair<bool, std::string>> scripted_;
    std::deque<DialogResult> ready_;
    int nextId_ = 1;
};

class FakeSystem : public SystemInfo {
  public:
    bool paused = false;
    bool browser = false;
    OsKind os = OsKind::gnuLinux;
    bool network = true;
    bool osPaused() const override { return paused; }
    bool inBrowser() const override { return browser; }
    OsKind osKind() const override { return os; }
    bool networkConnected() const override { return network; }
};

class FakeBrowser : public Browser {
  public:
    std::vector<std::string> opened;
    void openUrl(const std::string& url) override { opened.push_back(url); }
};

class FakeSocial : public Social {
  public:
    std::string statusText = "IDLE";
    /// The status a login moves to.
    std::string loginResult = "AUTHORISED";
    int inits = 0;
    std::vector<std::vector<std::string>> logins;
    std::vector<std::pair<std::string, KeyValues>> dialogs;
    void init() override { ++inits; }
    void login(const std::vector<std::string>& permissions) override;
    std::string status() const override { return statusText; }
    void dialog(const std::string& kind, const KeyValues& values) override {
        dialogs.emplace_back(kind, values);
    }
};

class FakeGameServices : public GameServices {
  public:
    bool isAvailable = true;
    bool isSignedIn = false;
    bool signInSucceeds = true;
    int signIns = 0;
    int shows = 0;
    std::vector<std::pair<std::string, double>> posts;
    bool available() const override { return isAvailable; }
    bool signedIn() const override { return isSignedIn; }
    void signIn() override;
    void postScore(const std::string& board, double score) override {
        posts.emplace_back(board, score);
    }
    void showLeaderboards() override { ++shows; }
};

/// Time that moves only when told to.
class FakeClock : public Clock {
  public:
    std::int64_t microsNow = 0;
    DateTime date{2026, 1, 1, 12, 0, 0};
    void advance(std::int64_t micros) { microsNow += micros; }
    std::int64_t micros() const override { return microsNow; }
    DateTime now() const override { return date; }
};

}  // namespace tandrel
