#pragma once
// The fifteen rack recipes: five patterns for each cup count of a zone (6, 10
// and 15 cups). A recipe lists its rows in laying order, how each row's cups
// are placed across the table, and (player side only) the first row's offset
// and the row gap. Both racks of a level use the same recipe; the player's
// rack grows up the screen from its start y, the opponent's grows down.
//
// Indexes follow the laying order: the player's first cup gets n - 1 and
// each further cup one less; the opponent's first gets 0 and each further cup
// one more. Every x and y is truncated toward zero where it is stored.
#include <vector>

enum class RackSide { Player, Opponent };

struct RackGeometry {
    double canvasWidth = 1280;  // CANVAS_WIDTH
    int stepWidth = 85;         // the cup mouth width: one cup's step across
    int stepHeight = 20;        // the cup mouth height: one row's step
    int startY = 650;           // PLAYER_CUPS_START_Y or AI_CUPS_START_Y
};

struct CupPlace {
    int index;
    int x;
    int y;
};

// The cups of one rack in laying order. A pattern outside 0..4 lays pattern
// 0; a cup count other than 6, 10 or 15 lays nothing.
std::vector<CupPlace> layRack(RackSide side, int cupCount, int pattern, const RackGeometry& g);
