#include "constants/Codes.h"

const std::vector<int>& Codes::aimTable(int zone, int pattern) const {
    static_assert(MAX_PATTERNS == 5);
    const std::vector<int>* tables[3][MAX_PATTERNS] = {
        {&AI_LOGIC_RANGE_X_LEVEL_1_1, &AI_LOGIC_RANGE_X_LEVEL_1_2, &AI_LOGIC_RANGE_X_LEVEL_1_3,
         &AI_LOGIC_RANGE_X_LEVEL_1_4, &AI_LOGIC_RANGE_X_LEVEL_1_5},
        {&AI_LOGIC_RANGE_X_LEVEL_2_1, &AI_LOGIC_RANGE_X_LEVEL_2_2, &AI_LOGIC_RANGE_X_LEVEL_2_3,
         &AI_LOGIC_RANGE_X_LEVEL_2_4, &AI_LOGIC_RANGE_X_LEVEL_2_5},
        {&AI_LOGIC_RANGE_X_LEVEL_3_1, &AI_LOGIC_RANGE_X_LEVEL_3_2, &AI_LOGIC_RANGE_X_LEVEL_3_3,
         &AI_LOGIC_RANGE_X_LEVEL_3_4, &AI_LOGIC_RANGE_X_LEVEL_3_5},
    };
    return *tables[zone - 1][pattern];
}

void Codes::fill(Profile p) {
    (void)p;
}
