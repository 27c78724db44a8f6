// The local leaderboard's file: any stored file gives at most ten scores, best first, none
// negative or infinite; a posted score joins them in its place and the list stays in order.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include "app/local_game_services.h"
#include "tandrel/headless/fake_services.h"

namespace {

bool wellKept(const std::vector<double>& scores) {
    if (scores.size() > tandrel::LocalGameServices::kKept) return false;
    for (double s : scores)
        if (!(s >= 0) || !std::isfinite(s)) return false;
    return std::is_sorted(scores.begin(), scores.end(), std::greater<>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tandrel;
    MemorySettingsStore store;
    store.files[LocalGameServices::kFile] = std::string(reinterpret_cast<const char*>(data), size);
    LocalGameServices services(store, "board");
    const std::vector<double> before = services.scores("board");
    if (!wellKept(before)) std::abort();
    const double posted = static_cast<double>(size % 1000) * 1.5;
    services.postScore("board", posted);
    const std::vector<double> after = services.scores("board");
    if (!wellKept(after)) std::abort();
    const bool belongs = before.size() < LocalGameServices::kKept || posted > before.back();
    if (belongs != (std::find(after.begin(), after.end(), posted) != after.end()) &&
        std::count(before.begin(), before.end(), posted) == 0)
        std::abort();
    return 0;
}
