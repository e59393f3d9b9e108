// The unlock rules of both galleries from a table of saved counters, the
// order of the viewer's strip and the statistics' time format.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/frontend/GalleryRules.h"

namespace {

std::set<int> openSet(const std::vector<bool>& open) {
    std::set<int> s;
    for (int p = 0; p < static_cast<int>(open.size()); ++p)
        if (open[p]) s.insert(p);
    return s;
}

std::set<int> range(int from, int to) {
    std::set<int> s;
    for (int p = from; p < to; ++p) s.insert(p);
    return s;
}

struct HofCase {
    int zone1, zone2, zone3;
    std::set<int> open;
};

TEST(GalleryRules, HallOfFameOpensFromTheCounters) {
    std::set<int> all = range(0, 50);
    const std::vector<HofCase> cases = {
        {0, 0, 0, {}},
        {1, 0, 0, {0}},
        // A zone-2 win needs the model's zone-1 picture.
        {1, 3, 0, {0, 1}},
        // Zone-3 wins come in threes per model, each slot after the one before.
        {1, 1, 4, {0, 1, 2, 3, 4}},
        {1, 1, 6, {0, 1, 2, 3, 4}},
        {2, 2, 6, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {3, 0, 0, {0, 5, 10}},
        // Zone 3 without zone 2 opens nothing.
        {2, 0, 6, {0, 5}},
        {10, 10, 30, all},
        // Damaged counters are held to the gallery.
        {-4, 99, 999, {}},
        {99, 99, 999, all},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(openSet(gallery::hallOfFameOpen(c.zone1, c.zone2, c.zone3)), c.open)
            << c.zone1 << "/" << c.zone2 << "/" << c.zone3;
    }
}

TEST(GalleryRules, BonusOpensTheFirstPictures) {
    for (int n : {0, 1, 4, 29, 30, 31, -1}) {
        int expected = n < 0 ? 0 : n > 30 ? 30 : n;
        EXPECT_EQ(openSet(gallery::bonusOpen(n)), range(0, expected)) << n;
    }
}

TEST(GalleryRules, ViewerStartsAtTheCardAndWraps) {
    // Hall of Fame, zone-1 counter 3: card 2 shows 10, then 0 and 5.
    EXPECT_EQ(gallery::viewerOrder(gallery::hallOfFameOpen(3, 0, 0), 2, 5),
              (std::vector<int>{10, 0, 5}));
    // Bonus, counter 4: card 1 shows 3, then 0, 1, 2.
    EXPECT_EQ(gallery::viewerOrder(gallery::bonusOpen(4), 1, 3), (std::vector<int>{3, 0, 1, 2}));
    // Everything open: card 9 of the Hall of Fame runs 45..49, then 0..44.
    auto order = gallery::viewerOrder(gallery::hallOfFameOpen(10, 10, 30), 9, 5);
    ASSERT_EQ(order.size(), 50u);
    EXPECT_EQ(order.front(), 45);
    EXPECT_EQ(order[5], 0);
    EXPECT_EQ(order.back(), 44);
    EXPECT_TRUE(gallery::viewerOrder(gallery::bonusOpen(0), 0, 3).empty());
}

TEST(GalleryRules, PlayTimeAsHoursMinutesSeconds) {
    EXPECT_EQ(findTimeIn_mm_ss_ms(0), "00:00:00");
    EXPECT_EQ(findTimeIn_mm_ss_ms(59), "00:00:59");
    EXPECT_EQ(findTimeIn_mm_ss_ms(3725), "01:02:05");
    EXPECT_EQ(findTimeIn_mm_ss_ms(360000), "100:00:00");
}

}  // namespace
