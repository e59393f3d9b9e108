#include "game/table/RackRecipes.h"

#include <array>
#include <cstddef>

namespace {

// How a row's cups stand across the table.
enum class RowX {
    Centred,       // k cups side by side, centred: C(k), C(k) + w, ...
    SixTwoFront,   // 6 cups, pattern 2, first row: a quarter cup right of centre
    SixTwoBack,    // 6 cups, pattern 2, second row: half a cup left of centre
    SplitPair,     // two cups one cup width apart around the centre cup's place
    SixFiveOuter,  // 6 cups, pattern 5, rows 1 and 3
    SixFiveInner,  // 6 cups, pattern 5, row 2: half a cup right of the outer rows
    WidePair,      // 15 cups, pattern 3: two cups at the ends of a row of four
    FifteenFiveOuter,
    FifteenFiveInner,
    CheckerEven,  // the checkerboard's columns 0, 2, 4
    CheckerOdd,   // the checkerboard's columns 1, 3, 5
};

struct RowRecipe {
    int cups;
    RowX x;
};

struct Recipe {
    std::vector<RowRecipe> rows;
    int firstRowOffset;  // player only: added to the start y (negative is higher)
    int rowGap;          // player only: rows stand h + gap apart
    bool checkerboard;   // rows at the checkerboard's own heights
};

constexpr RowX C = RowX::Centred;

const Recipe& recipe(int cupCount, int pattern) {
    static const std::array<Recipe, 5> six{{
        {{{3, C}, {2, C}, {1, C}}, 0, 1, false},
        {{{3, RowX::SixTwoFront}, {3, RowX::SixTwoBack}}, 0, 2, false},
        {{{1, C}, {2, RowX::SplitPair}, {2, RowX::SplitPair}, {1, C}}, 0, 2, false},
        {{{0, C}, {1, C}, {2, C}, {3, C}}, 0, 1, false},
        {{{2, RowX::SixFiveOuter}, {2, RowX::SixFiveInner}, {2, RowX::SixFiveOuter}}, 0, 1, false},
    }};
    static const std::array<Recipe, 5> ten{{
        {{{4, C}, {3, C}, {2, C}, {1, C}}, 0, 1, false},
        {{{3, C}, {4, C}, {3, C}}, -30, 2, false},
        {{{3, C}, {2, C}, {3, C}, {2, C}}, -20, 2, false},
        {{{0, C}, {1, C}, {2, C}, {3, C}, {4, C}}, 10, 2, false},
        {{{3, C}, {2, C}, {2, C}, {3, C}}, 0, 2, false},
    }};
    static const std::array<Recipe, 5> fifteen{{
        {{{5, C}, {4, C}, {3, C}, {2, C}, {1, C}}, 0, 1, false},
        {{{3, RowX::CheckerEven},
          {3, RowX::CheckerOdd},
          {3, RowX::CheckerEven},
          {3, RowX::CheckerOdd},
          {3, RowX::CheckerEven}},
         0,
         0,
         true},
        {{{3, C}, {2, RowX::WidePair}, {5, C}, {2, RowX::WidePair}, {3, C}}, 0, 2, false},
        {{{0, C}, {1, C}, {2, C}, {3, C}, {4, C}, {5, C}}, 30, 2, false},
        {{{5, RowX::FifteenFiveOuter}, {5, RowX::FifteenFiveInner}, {5, RowX::FifteenFiveOuter}},
         -40,
         2,
         false},
    }};
    const int p = (pattern >= 0 && pattern < 5) ? pattern : 0;
    if (cupCount == 6) return six[p];
    if (cupCount == 10) return ten[p];
    return fifteen[p];
}

// The x of every cup of a row.
std::vector<int> rowXs(RowX rule, int cups, RackSide side, const RackGeometry& g) {
    const double W = g.canvasWidth;
    const double w = g.stepWidth;
    auto centred = [&](int k) { return static_cast<int>((W - k * w) / 2); };
    auto fromStart = [&](int start) {
        std::vector<int> xs;
        for (int c = 0; c < cups; ++c) xs.push_back(static_cast<int>(start + c * w));
        return xs;
    };
    auto fifteenFiveStart = [&] {
        // The player's rows start a quarter cup left of centre; the opponent's are centred.
        return side == RackSide::Player ? static_cast<int>((W - 5 * w) / 2 - w / 4) : centred(5);
    };
    const int sixFiveStart = static_cast<int>((W - 2 * w - w / 2) / 2);
    switch (rule) {
        case RowX::Centred:
            return fromStart(centred(cups));
        case RowX::SixTwoFront:
            return fromStart(static_cast<int>(w / 4 + (W - 3 * w) / 2));
        case RowX::SixTwoBack:
            return fromStart(static_cast<int>((W - (3 * w + w / 2)) / 2));
        case RowX::SplitPair: {
            const int single = centred(1);
            return {static_cast<int>(single - w), static_cast<int>(single + w)};
        }
        case RowX::SixFiveOuter:
            return fromStart(sixFiveStart);
        case RowX::SixFiveInner:
            return fromStart(static_cast<int>(sixFiveStart + w / 2));
        case RowX::WidePair: {
            const int first = centred(4);
            return {first, static_cast<int>(first + 3 * w - w / 7)};
        }
        case RowX::FifteenFiveOuter:
            return fromStart(fifteenFiveStart());
        case RowX::FifteenFiveInner:
            return fromStart(static_cast<int>(fifteenFiveStart() + w / 2));
        case RowX::CheckerEven:
        case RowX::CheckerOdd: {
            const int grid = centred(6);
            const int firstColumn = rule == RowX::CheckerEven ? 0 : 1;
            std::vector<int> xs;
            for (int c = firstColumn; c < 6; c += 2) xs.push_back(static_cast<int>(grid + c * w));
            return xs;
        }
    }
    return {};
}

// The checkerboard's five row heights, about half a step apart.
std::vector<int> checkerboardYs(RackSide side, const RackGeometry& g) {
    const double h = g.stepHeight;
    if (side == RackSide::Player) {
        const double b = g.startY - 50;
        return {static_cast<int>(b - 1), static_cast<int>(b - h / 2), static_cast<int>(b - h - 1),
                static_cast<int>(b - h - h / 2), static_cast<int>(b - 2 * h)};
    }
    const double b = g.startY;
    return {static_cast<int>(b + 1), static_cast<int>(b + h / 2), static_cast<int>(b + h + 1),
            static_cast<int>(b + h + h / 2), static_cast<int>(b + 2 * h)};
}

}  // namespace

std::vector<CupPlace> layRack(RackSide side, int cupCount, int pattern, const RackGeometry& g) {
    if (cupCount != 6 && cupCount != 10 && cupCount != 15) return {};
    const Recipe& r = recipe(cupCount, pattern);
    const bool player = side == RackSide::Player;
    const std::vector<int> checkerYs =
        r.checkerboard ? checkerboardYs(side, g) : std::vector<int>{};

    std::vector<CupPlace> places;
    int index = player ? cupCount - 1 : 0;
    int y = player ? g.startY + r.firstRowOffset : g.startY;
    for (std::size_t row = 0; row < r.rows.size(); ++row) {
        if (r.checkerboard) y = checkerYs[row];
        for (int x : rowXs(r.rows[row].x, r.rows[row].cups, side, g)) {
            places.push_back({index, x, y});
            index += player ? -1 : 1;
        }
        if (!r.checkerboard) y += player ? -(g.stepHeight + r.rowGap) : g.stepHeight + 1;
    }
    return places;
}
