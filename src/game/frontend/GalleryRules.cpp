/*
 * Works out which pictures are open from plain counters, and formats a time. The results are flags
 * indexed by picture number, which viewerOrder() turns into a list of numbers.
 */
#include "game/frontend/GalleryRules.h"

#include <algorithm>

namespace gallery {

std::vector<bool> hallOfFameOpen(int zone1Wins, int zone2Wins, int zone3Wins) {
    std::vector<bool> open(HOF_PICTURES, false);
    // Counters are saved values; clamp them so a damaged file cannot reach
    // past the gallery.
    zone1Wins = std::clamp(zone1Wins, 0, HOF_MODELS);
    zone2Wins = std::clamp(zone2Wins, 0, HOF_MODELS);
    zone3Wins = std::clamp(zone3Wins, 0, HOF_MODELS * 3);
    for (int k = 0; k < zone1Wins; ++k) open[HOF_PER_MODEL * k] = true;
    for (int k = 0; k < zone2Wins; ++k) {
        int p = HOF_PER_MODEL * k + 1;
        if (open[p - 1]) open[p] = true;
    }
    // Win k = 4 gives 5 * 1 + 2 + 1 = 8, the fourth picture of model 1, which needs picture 7.
    // Rising k settles 7 before 8.
    for (int k = 0; k < zone3Wins; ++k) {
        int p = HOF_PER_MODEL * (k / 3) + 2 + k % 3;
        if (open[p - 1]) open[p] = true;
    }
    return open;
}

std::vector<bool> bonusOpen(int bonusCups) {
    std::vector<bool> open(BONUS_PICTURES, false);
    int n = std::clamp(bonusCups, 0, BONUS_PICTURES);
    std::fill(open.begin(), open.begin() + n, true);
    return open;
}

std::vector<int> viewerOrder(const std::vector<bool>& open, int card, int perCard) {
    std::vector<int> order;
    int total = static_cast<int>(open.size());
    for (int j = 0; j < total; ++j) {
        // Card 9 of 5 in 50 visits 45 to 49, then 0 to 44.
        int p = (card * perCard + j) % total;
        if (open[p]) order.push_back(p);
    }
    return order;
}

}  // namespace gallery

std::string findTimeIn_mm_ss_ms(int seconds) {
    auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    int s = std::max(seconds, 0);
    // 3725 gives 01:02:05; negative input counts as 0.
    return two(s / 3600) + ":" + two(s / 60 % 60) + ":" + two(s % 60);
}
