/*
 * In-memory services that record what they are asked and give results set in advance. The text
 * dialog has the longest path: request opens an entry, an answer given directly or taken from the
 * script moves it to ready_, and poll hands out results in the order they were answered.
 */
#include "tandrel/headless/fake_services.h"

#include <cmath>
#include <cstdlib>

namespace tandrel {

std::vector<int> FakeSound::played() const {
    std::vector<int> out;
    for (const Call& c : calls)
        if (c.op == Call::play) out.push_back(c.sound);
    return out;
}

void FakeSound::play(int sound, int priority, bool loop) {
    calls.push_back({Call::play, sound, priority, loop});
    if (loop) looping_.insert(sound);
}

void FakeSound::stop(int sound) {
    calls.push_back({Call::stop, sound, 0, false});
    // One stop ends the loop however often the sound was started.
    looping_.erase(sound);
}

void FakeSound::stopAll() {
    calls.push_back({Call::stopAll, -1, 0, false});
    looping_.clear();
}

SettingsStore::Stored MemorySettingsStore::load(const std::string& name) {
    auto it = files.find(name);
    // An unknown name gives a default Stored; passed to replace as the base, it means the file
    // must still not exist.
    if (it == files.end()) return {};
    return {Stored::State::text, it->second};
}

SettingsStore::Replaced MemorySettingsStore::replace(const std::string& name,
                                                     const std::string& text, const Stored& base) {
    const Stored now = load(name);
    // Contents are compared, so a change that was undone in the meantime does not count.
    if (now.state != base.state || now.text != base.text) return Replaced::changedMeanwhile;
    files[name] = text;
    ++saves;
    return Replaced::done;
}

bool MemorySettingsStore::setAside(const std::string& name) {
    auto it = files.find(name);
    if (it != files.end()) {
        // Overwrites a copy set aside earlier under the same name.
        files[name + kDamagedSuffix] = std::move(it->second);
        files.erase(it);
    }
    return true;
}

void FakeTextDialog::script(bool confirmed, std::string text) {
    scripted_.emplace_back(confirmed, std::move(text));
}

void FakeTextDialog::answer(int id, bool confirmed, std::string text) {
    DialogResult r;
    r.id = id;
    r.confirmed = confirmed;
    // Text that does not start with a number gives 0.
    r.number = std::atof(text.c_str());
    if (auto it = requests.find(id); it != requests.end()) {
        // A number dialog takes only a number, as the platforms' own do.
        if (it->second.number && confirmed) {
            char* end = nullptr;
            const double v = std::strtod(text.c_str(), &end);
            // The whole text must be a finite number: 12 stays confirmed, while 12x, inf or an
            // empty text turns the answer into a cancelled one.
            r.confirmed = end != text.c_str() && *end == '\0' && std::isfinite(v);
        }
        requests.erase(it);
    }
    r.text = std::move(text);
    ready_.push_back(std::move(r));
}

void FakeTextDialog::answerOpen(bool confirmed, std::string text) {
    if (requests.empty()) {
        // With no dialog open, the answer waits for the next request.
        script(confirmed, std::move(text));
    } else {
        answer(requests.begin()->first, confirmed, std::move(text));
    }
}

int FakeTextDialog::request(bool number, const std::string& prompt, const std::string& initial) {
    const int id = nextId_++;
    // Entered before the script is used, because answer looks the id up to learn whether a number
    // is wanted. A scripted result is therefore ready for poll before the caller has the id.
    requests.emplace(id, Request{id, number, prompt, initial});
    if (!scripted_.empty()) {
        auto [confirmed, text] = std::move(scripted_.front());
        scripted_.pop_front();
        answer(id, confirmed, std::move(text));
    }
    return id;
}

int FakeTextDialog::requestText(const std::string& prompt, const std::string& initial) {
    return request(false, prompt, initial);
}

int FakeTextDialog::requestNumber(const std::string& prompt, double initial) {
    return request(true, prompt, formatNumber(initial));
}

bool FakeTextDialog::poll(DialogResult& result) {
    if (ready_.empty()) return false;
    result = std::move(ready_.front());
    ready_.pop_front();
    return true;
}

void FakeSocial::login(const std::vector<std::string>& permissions) {
    logins.push_back(permissions);
    statusText = loginResult;
}

void FakeGameServices::signIn() {
    ++signIns;
    // A failed attempt leaves an earlier sign-in as it was.
    if (signInSucceeds) isSignedIn = true;
}

}  // namespace tandrel
