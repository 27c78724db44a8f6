#include "app/local_game_services.h"

#include <algorithm>
#include <functional>

namespace tandrel {

std::vector<double> LocalGameServices::scores(const std::string& board) {
    std::vector<double> out;
    store_.open(kFile);
    for (int i = 1; i <= kKept; ++i) {
        const double s = store_.readNumber(board, std::to_string(i), -1);
        if (s >= 0) out.push_back(s);
    }
    store_.close();
    std::sort(out.begin(), out.end(), std::greater<>());
    return out;
}

void LocalGameServices::postScore(const std::string& board, double score) {
    std::vector<double> kept = scores(board);
    kept.push_back(score);
    std::sort(kept.begin(), kept.end(), std::greater<>());
    if (kept.size() > kKept) kept.resize(kKept);
    store_.open(kFile);
    for (std::size_t i = 0; i < kept.size(); ++i)
        store_.writeNumber(board, std::to_string(i + 1), kept[i]);
    store_.close();
}

void LocalGameServices::showLeaderboards() {
    if (onShow) onShow(scores(board_));
}

}  // namespace tandrel
