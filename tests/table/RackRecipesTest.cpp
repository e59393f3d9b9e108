/*
 * Compares the cup positions and numbers from layRack with known racks for both sides of a 1280 px
 * wide screen. Selected racks are turned into text and compared cup by cup in laying order. Racks
 * of 6, 10 and 15 cups under patterns 0 to 4 are then checked for complete numbering, and the last
 * test pins where the first row stands.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "game/table/RackRecipes.h"

namespace {

// 85 and 50 are the spacing between neighbouring cups. Plain rows are centred: three player cups
// start at (1280 - 3 * 85) / 2 = 512.5, cut to 512. The player's rows climb the screen from about
// 650, the opponent's descend from about 400.
const RackGeometry kPlayer720{1280, 85, 20, 650};
const RackGeometry kOpponent720{1280, 50, 17, 400};

// "y: x[i] x[i]; y: ..." in laying order.
std::string describe(const std::vector<CupPlace>& cups) {
    std::ostringstream out;
    // A value far off the screen, so the first cup opens a group without a separator. Later groups
    // open when y differs from the previous cup's, so the text pins the laying order too.
    int y = -100000;
    for (const CupPlace& c : cups) {
        if (c.y != y) {
            if (y != -100000) out << "; ";
            out << c.y << ":";
            y = c.y;
        }
        out << " " << c.x << "[" << c.index << "]";
    }
    return out.str();
}

// The reference screen's racks, row by row.
TEST(RackRecipes, ReferenceRacks) {
    struct Case {
        int cups, pattern;
        const char* player;
        const char* opponent;
    };
    // Player racks are numbered backwards and opponent racks forwards, so on both sides cup 0 is
    // in the row with the smallest y. With 6 cups in pattern 0, the player's run from 5 at y 650
    // to 0 at 608, the opponent's from 0 at 400 to 5 at 436.
    const Case cases[] = {
        {6, 0, "650: 512[5] 597[4] 682[3]; 629: 555[2] 640[1]; 608: 597[0]",
         "400: 565[0] 615[1] 665[2]; 418: 590[3] 640[4]; 436: 615[5]"},
        {6, 1, "650: 533[5] 618[4] 703[3]; 628: 491[2] 576[1] 661[0]",
         "400: 577[0] 627[1] 677[2]; 418: 552[3] 602[4] 652[5]"},
        {6, 2, "650: 597[5]; 628: 512[4] 682[3]; 606: 512[2] 682[1]; 584: 597[0]",
         "400: 615[0]; 418: 565[1] 665[2]; 436: 565[3] 665[4]; 454: 615[5]"},
        {6, 4, "650: 533[5] 618[4]; 629: 575[3] 660[2]; 608: 533[1] 618[0]",
         "400: 577[0] 627[1]; 418: 602[2] 652[3]; 436: 577[4] 627[5]"},
        // The empty first row only moves y on.
        {10, 3,
         "638: 597[9]; 616: 555[8] 640[7]; 594: 512[6] 597[5] 682[4]; "
         "572: 470[3] 555[2] 640[1] 725[0]",
         "418: 615[0]; 436: 590[1] 640[2]; 454: 565[3] 615[4] 665[5]; "
         "472: 540[6] 590[7] 640[8] 690[9]"},
        {15, 1,
         "599: 385[14] 555[13] 725[12]; 590: 470[11] 640[10] 810[9]; "
         "579: 385[8] 555[7] 725[6]; 570: 470[5] 640[4] 810[3]; 560: 385[2] 555[1] 725[0]",
         "401: 490[0] 590[1] 690[2]; 408: 540[3] 640[4] 740[5]; 418: 490[6] 590[7] 690[8]; "
         "425: 540[9] 640[10] 740[11]; 434: 490[12] 590[13] 690[14]"},
        {15, 2,
         "650: 512[14] 597[13] 682[12]; 628: 470[11] 712[10]; "
         "606: 427[9] 512[8] 597[7] 682[6] 767[5]; 584: 470[4] 712[3]; "
         "562: 512[2] 597[1] 682[0]",
         "400: 565[0] 615[1] 665[2]; 418: 540[3] 682[4]; 436: 515[5] 565[6] 615[7] 665[8] 715[9]; "
         "454: 540[10] 682[11]; 472: 565[12] 615[13] 665[14]"},
        {15, 4,
         "610: 406[14] 491[13] 576[12] 661[11] 746[10]; "
         "588: 448[9] 533[8] 618[7] 703[6] 788[5]; 566: 406[4] 491[3] 576[2] 661[1] 746[0]",
         "400: 515[0] 565[1] 615[2] 665[3] 715[4]; 418: 540[5] 590[6] 640[7] 690[8] 740[9]; "
         "436: 515[10] 565[11] 615[12] 665[13] 715[14]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(describe(layRack(RackSide::Player, c.cups, c.pattern, kPlayer720)), c.player)
            << c.cups << " cups, pattern " << c.pattern;
        EXPECT_EQ(describe(layRack(RackSide::Opponent, c.cups, c.pattern, kOpponent720)),
                  c.opponent)
            << c.cups << " cups, pattern " << c.pattern;
    }
}

TEST(RackRecipes, EveryRecipeGivesEveryIndexOnce) {
    for (int cups : {6, 10, 15}) {
        for (int pattern = 0; pattern < 5; ++pattern) {
            for (RackSide side : {RackSide::Player, RackSide::Opponent}) {
                const auto rack = layRack(side, cups, pattern,
                                          side == RackSide::Player ? kPlayer720 : kOpponent720);
                // The set drops repeats, so a size of cups with lowest 0 and highest cups - 1
                // leaves no gap or double. The rack's own size catches an extra cup.
                std::set<int> indexes;
                for (const CupPlace& c : rack) indexes.insert(c.index);
                EXPECT_EQ(rack.size(), static_cast<size_t>(cups)) << cups << "/" << pattern;
                EXPECT_EQ(indexes.size(), static_cast<size_t>(cups));
                EXPECT_EQ(*indexes.begin(), 0);
                EXPECT_EQ(*indexes.rbegin(), cups - 1);
            }
        }
    }
}

TEST(RackRecipes, TenCupOffsetsMoveThePlayersFirstRow) {
    // Pattern 2 starts 30 higher, pattern 3 20 higher, pattern 5 at the start line.
    EXPECT_EQ(layRack(RackSide::Player, 10, 1, kPlayer720).front().y, 620);
    // The pattern argument counts from 0: 1 gives 650 - 30 = 620 and 2 gives 650 - 20 = 630.
    // front() is the first cup laid, so reordering the result would break these checks.
    EXPECT_EQ(layRack(RackSide::Player, 10, 2, kPlayer720).front().y, 630);
    EXPECT_EQ(layRack(RackSide::Player, 15, 3, kPlayer720).front().y, 680 - 22);
    // The opponent has no offsets.
    EXPECT_EQ(layRack(RackSide::Opponent, 10, 1, kOpponent720).front().y, 400);
}

}  // namespace
