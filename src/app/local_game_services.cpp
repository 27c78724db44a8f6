#include "app/local_game_services.h"

#include <algorithm>
#include <functional>

namespace tandrel {

std::vector<double> LocalGameServices::readScores(const std::string& board) const {
    std::vector<double> out;
    for (int i = 1; i <= kKept; ++i) {
        const double s = store_.readNumber(board, std::to_string(i), -1);
        if (s >= 0) out.push_back(s);
    }
    std::sort(out.begin(), out.end(), std::greater<>());
    return out;
}

std::vector<double> LocalGameServices::scores(const std::string& board) {
    store_.open(kFile);
    std::vector<double> out = readScores(board);
    store_.close();
    return out;
}

// Read and written under the writers' lock, so that a score another game posts meanwhile
// (a second window) is not dropped.
void LocalGameServices::postScore(const std::string& board, double score) {
    store_.openToUpdate(kFile);
    std::vector<double> kept = readScores(board);
    kept.push_back(score);
    std::sort(kept.begin(), kept.end(), std::greater<>());
    if (kept.size() > kKept) kept.resize(kKept);
    for (std::size_t i = 0; i < kept.size(); ++i)
        store_.writeNumber(board, std::to_string(i + 1), kept[i]);
    store_.close();
}

void LocalGameServices::showLeaderboards() {
    if (onShow) onShow(scores(board_));
}

}  // namespace tandrel
