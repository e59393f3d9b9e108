/*
 * Chooses the opponent's aim tables and the tutorial red for a profile. fill overwrites the tables
 * for two profiles only; the others keep the lists declared in the header. It therefore has to run
 * on a newly constructed object, since it does not restore those lists after an earlier fill.
 * aimTable then reads whatever fill left.
 */
#include "constants/Codes.h"

const std::vector<int>& Codes::aimTable(int zone, int pattern) const {
    // With a larger MAX_PATTERNS the rows below would still compile, but end in null pointers;
    // this stops the build instead.
    static_assert(MAX_PATTERNS == 5);
    const std::vector<int>* tables[3][MAX_PATTERNS] = {
        {&AI_LOGIC_RANGE_X_LEVEL_1_1, &AI_LOGIC_RANGE_X_LEVEL_1_2, &AI_LOGIC_RANGE_X_LEVEL_1_3,
         &AI_LOGIC_RANGE_X_LEVEL_1_4, &AI_LOGIC_RANGE_X_LEVEL_1_5},
        {&AI_LOGIC_RANGE_X_LEVEL_2_1, &AI_LOGIC_RANGE_X_LEVEL_2_2, &AI_LOGIC_RANGE_X_LEVEL_2_3,
         &AI_LOGIC_RANGE_X_LEVEL_2_4, &AI_LOGIC_RANGE_X_LEVEL_2_5},
        {&AI_LOGIC_RANGE_X_LEVEL_3_1, &AI_LOGIC_RANGE_X_LEVEL_3_2, &AI_LOGIC_RANGE_X_LEVEL_3_3,
         &AI_LOGIC_RANGE_X_LEVEL_3_4, &AI_LOGIC_RANGE_X_LEVEL_3_5},
    };
    // Zone 2 with pattern 3 reads tables[1][3], the list ending in 2_4. Neither argument is
    // checked. The reference points into this object, so it must not outlive it.
    return *tables[zone - 1][pattern];
}

void Codes::fill(Profile p) {
    COLOR_RED = isWide1280(p) ? 0x00FF0000u : 0xFF990000u;
    // The three 1280-wide sets, 960x540 and both 1024 sets aim alike (the
    // declared values); the two sets below were tuned on their own.
    if (p == Profile::P800x480) {
        // A list needs one entry per cup of its zone's rack, 6, 10 or 15, because it is indexed by
        // cup. A shorter list would be read past its end.
        AI_LOGIC_RANGE_X_LEVEL_1_1 = {0, 5, -5, 12, 0, -12};
        AI_LOGIC_RANGE_X_LEVEL_1_2 = {12, 0, -12, 12, 0, -12};
        AI_LOGIC_RANGE_X_LEVEL_1_3 = {0, 12, -12, 12, -12, -1};
        AI_LOGIC_RANGE_X_LEVEL_1_4 = {10, 0, -10, 8, -8, 0};
        AI_LOGIC_RANGE_X_LEVEL_1_5 = {0, -12, 12, -5, 0, -12};
        AI_LOGIC_RANGE_X_LEVEL_2_1 = {0, 5, -5, 9, 0, -9, 16, 14, 0, -16};
        AI_LOGIC_RANGE_X_LEVEL_2_2 = {25, 0, -24, 16, 5, 0, -16, 14, -3, -14};
        AI_LOGIC_RANGE_X_LEVEL_2_3 = {9, 0, 25, -4, -24, 14, 0, 25, -1, -25};
        AI_LOGIC_RANGE_X_LEVEL_2_4 = {22, 16, -1, -16, 18, -1, -18, 12, -12, -1};
        AI_LOGIC_RANGE_X_LEVEL_2_5 = {9, 0, -9, 4, -4, 4, -4, 9, 0, -9};
        AI_LOGIC_RANGE_X_LEVEL_3_1 = {0, 4, -4, 28, 0, -24, 15, 4, 0, -18, 26, 14, 0, -14, -26};
        AI_LOGIC_RANGE_X_LEVEL_3_2 = {45,  -6, -45, 70,  15, -15, 45, -6,
                                      -45, 70, 15,  -15, 45, -6,  -45};
        AI_LOGIC_RANGE_X_LEVEL_3_3 = {9, 0, -9, 30, -20, 32, 29, 4, -24, -32, 15, -18, 14, -2, -14};
        AI_LOGIC_RANGE_X_LEVEL_3_4 = {45,  35, -1, -15, -45, 32, 15, -1,
                                      -10, 25, -1, -8,  14,  -6, -1};
        // This list and 1_5 equal the declared ones, so a change to the declared values does not
        // reach this profile.
        AI_LOGIC_RANGE_X_LEVEL_3_5 = {45,  25,  -1, -15, -45, 65,  40, -2,
                                      -15, -25, 45, 25,  -1,  -15, -45};
    } else if (p == Profile::P1920x1080) {
        AI_LOGIC_RANGE_X_LEVEL_1_1 = {0, 11, -11, 22, 0, -22};
        AI_LOGIC_RANGE_X_LEVEL_1_2 = {12, 0, -12, 25, 10, -12};
        AI_LOGIC_RANGE_X_LEVEL_1_3 = {0, 20, -20, 30, -20, -1};
        AI_LOGIC_RANGE_X_LEVEL_1_4 = {20, 0, -32, 16, -16, 0};
        AI_LOGIC_RANGE_X_LEVEL_1_5 = {10, -12, 12, -5, 12, -12};
        AI_LOGIC_RANGE_X_LEVEL_2_1 = {0, 15, -5, 19, 0, -16, 40, 14, -5, -40};
        AI_LOGIC_RANGE_X_LEVEL_2_2 = {25, 0, -24, 45, 5, -6, -40, 24, -3, -22};
        AI_LOGIC_RANGE_X_LEVEL_2_3 = {9, -4, 25, -4, -29, 14, -7, 25, -1, -25};
        AI_LOGIC_RANGE_X_LEVEL_2_4 = {40, 16, -7, -45, 18, -1, -18, 12, -12, -1};
        AI_LOGIC_RANGE_X_LEVEL_2_5 = {20, 0, -30, 20, -4, 14, -4, 19, 0, -25};
        AI_LOGIC_RANGE_X_LEVEL_3_1 = {0, 10, -4, 28, 0, -24, 50, 35, -7, -38, 75, 50, 0, -24, -70};
        // The two tuned sets are not scaled copies of each other: cup index 3 has 70 at 800x480
        // and 125 here, while index 4 has 15 in both. A new profile cannot get its lists by
        // multiplying by the width.
        AI_LOGIC_RANGE_X_LEVEL_3_2 = {45,   -6,  -125, 125, 15, -65, 45,  -15,
                                      -115, 125, 15,   -35, 45, -6,  -125};
        AI_LOGIC_RANGE_X_LEVEL_3_3 = {19,  0,   -19, 50,  -50, 70, 29, 4,
                                      -24, -85, 45,  -38, 25,  -2, -25};
        AI_LOGIC_RANGE_X_LEVEL_3_4 = {75,  35, -1, -15, -45, 42, 15, -1,
                                      -25, 25, -1, -8,  14,  -6, -1};
        AI_LOGIC_RANGE_X_LEVEL_3_5 = {55,  25,  -1, -15, -45, 85,  40, 15,
                                      -15, -25, 65, 25,  -1,  -15, -45};
    }
}
