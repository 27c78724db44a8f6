#pragma once
// Installs a handler that records misuse reports for the life of the recorder, then puts the
// previous handler back; for the tests of every library that reports misuse.

#include <string>
#include <vector>

#include "tandrel/runtime/misuse.h"

namespace tandrel::test {

class MisuseRecorder {
  public:
    MisuseRecorder() : previous_(setMisuseHandler(&record)) { reports().clear(); }
    ~MisuseRecorder() { setMisuseHandler(previous_); }
    MisuseRecorder(const MisuseRecorder&) = delete;
    MisuseRecorder& operator=(const MisuseRecorder&) = delete;

    /// The reports since the recorder was made or last cleared.
    static std::vector<Misuse>& reports() {
        static std::vector<Misuse> got;
        return got;
    }
    static std::vector<std::string> messages() {
        std::vector<std::string> m;
        for (const Misuse& r : reports()) m.emplace_back(r.message);
        return m;
    }
    MisuseHandler previous() const { return previous_; }

  private:
    static void record(const Misuse& m) { reports().push_back(m); }
    MisuseHandler previous_;
};

}  // namespace tandrel::test
