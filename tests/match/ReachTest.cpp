/*
 * Checks that the aiming bars can reach what the levels ask for. For each screen it builds the
 * table of all throws once, then sets up rack after rack and looks up a throw for each opponent
 * cup. A second test pins the bar sizes and the size of that table on one screen.
 */
#include <gtest/gtest.h>

#include "match/ThrowSolver.h"

namespace {

const char* profileName(Profile p) {
    static const char* names[] = {"1280x752", "1280x720", "1280x800",  "960x540",
                                  "1024x552", "800x480",  "1920x1080", "1024x600"};
    return names[static_cast<int>(p)];
}

// Every cup of every opponent rack can be sunk with some stop of the two
// bars, on every screen size: no level can be left unwinnable by its layout.
TEST(Reach, EveryOpponentCupOfEveryRackOnEveryScreen) {
    for (int pi = 0; pi < kProfileCount; ++pi) {
        const Profile p = static_cast<Profile>(pi);
        MatchRun run(p);
        // The throws depend on the screen and not on the rack, so one table serves all 15 racks (3
        // levels by 5 patterns).
        const Throws throws(run.t.constants, barSizesFor(p));
        for (int level : {1, 6, 11}) {
            for (int pattern = 0; pattern < 5; ++pattern) {
                // The pattern and the replay flag select the rack, so they are set before
                // initGameLevel.
                run.world.perviousPattern = pattern;
                run.world.isReplay = true;
                run.world.gameLevel = level;
                run.world.initGameLevel(level);
                const auto& cups = run.world.ai()->getCups();
                for (std::size_t i = 0; i < cups.size(); ++i) {
                    EXPECT_TRUE(throws.aimAt(cups[i]).has_value())
                        << profileName(p) << ", " << cups.size() << " cups, pattern " << pattern + 1
                        << ", cup " << i << " at " << cups[i].xPos << "," << cups[i].yPos;
                }
            }
        }
    }
}

}  // namespace

namespace {

TEST(Reach, TheBarsGiveTheThrowsOfTheReferenceScreen) {
    MatchRun run;
    const BarSizes bars = barSizesFor(Profile::P1280x720);
    EXPECT_EQ(bars.directionWidth, 374);
    EXPECT_EQ(bars.powerHeight, 260);
    const Throws throws(run.t.constants, bars);
    // The margins leave 345 direction stops and 251 power stops, so 86,595 throws.
    EXPECT_EQ(throws.all.size(), static_cast<std::size_t>((374 - 30 + 1) * (260 - 10 + 1)));
}

}  // namespace
