#pragma once
// The opponent's hit-or-miss schedules, by level. The rows do not follow the zones: level 6
// throws like levels 4 and 5, levels 11 and 12 like level 10.
#include <array>
#include <vector>

namespace levels {

constexpr int LEVELS = 15;

// The schedule variants of each row: 1 an aimed throw, 0 a planned miss,
// front first. A row with one variant uses it whatever is drawn.
using Schedule = std::vector<int>;
inline const std::array<std::vector<Schedule>, 5>& scheduleRows() {
    static const std::array<std::vector<Schedule>, 5> rows{{
        {{1, 0}, {1, 0, 0}, {1, 0, 0, 0}},
        {{1, 1, 0}, {1, 1, 1, 0, 0}, {1, 1, 1, 1, 0, 0, 0}},
        {{1, 0}},
        {{1, 0}, {1, 1, 0}, {1, 1, 1, 0}},
        {{1, 1, 1, 1}},
    }};
    return rows;
}

// The schedule row of a level: levels 1-3, 4-6, 7-9, 10-12, 13-15.
constexpr int scheduleRow(int level) {
    return (level - 1) / 3;
}

// The number of variants a draw chooses among: always three, so that a row
// with one variant still consumes the draw.
constexpr int SCHEDULE_DRAW = 3;

}  // namespace levels
