/*
 * Passes scores and leaderboard requests to the page, remembering the last board posted to so that
 * the list opens on it.
 */
#include "platform/web/web_game_services.h"

#include <cmath>

#include "platform/web/web_bridge.h"

namespace tandrel {

void WebGameServices::postScore(const std::string& leaderboard, double score) {
    // A NaN or infinite score leaves the remembered board unchanged too.
    if (!std::isfinite(score)) return;
    board_ = leaderboard;
    tandrel_js_post_score(leaderboard.c_str(), score);
}

void WebGameServices::showLeaderboards() { tandrel_js_show_leaderboard(board_.c_str()); }

}  // namespace tandrel
