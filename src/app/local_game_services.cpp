#include "app/local_game_services.h"

#include <algorithm>
#include <functional>

namespace tandrel {

namespace {
// What the file holds is the user's to edit: a number no game can score (negative, past the
// game's whole numbers, infinite, not a number) is no score and is never shown.
bool isScore(double s) {
    return s >= 0 && s <= LocalGameServices::kHighestScore;
}
}  // namespace

std::vector<double> LocalGameServices::readScores(const std::string& board) const {
    std::vector<double> out;
    for (int i = 1; i <= kKept; ++i) {
        const double s = store_.readNumber(board, std::to_string(i), -1);
        if (isScore(s)) out.push_back(s);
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
    if (!isScore(score)) return;
    store_.openToUpdate(kFile);
    std::vector<double> kept = readScores(board);
    kept.push_back(score);
    std::sort(kept.begin(), kept.end(), std::greater<>());
    if (kept.size() > kKept) kept.resize(kKept);
    for (std::size_t i = 0; i < kept.size(); ++i)
        store_.writeNumber(board, std::to_string(i + 1), kept[i]);
    // Slots past the kept scores held refused numbers: they are emptied, not left to repeat.
    for (std::size_t i = kept.size(); i < kKept; ++i) {
        const std::string key = std::to_string(i + 1);
        if (!store_.readText(board, key, "").empty()) store_.writeText(board, key, "");
    }
    store_.close();
}

void LocalGameServices::showLeaderboards() {
    if (onShow) onShow(scores(board_));
}

}  // namespace tandrel
