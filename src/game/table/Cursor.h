#pragma once
// The aiming cursor. It draws nothing, and nothing reads its point; its one
// effect is to hold the player's hand in its pose before the throw while the
// player aims, and to rewind it while the opponent throws or drinks. It is
// made at every level start with the two sides of that level.
#include "interfaces/GameObject.h"

struct MatchFields;
class Player;
class AI1;

class Cursor : public GameObject {
  public:
    Cursor(MatchFields& world, Player& player, AI1& opponent)
        : world_(world), player_(player), opponent_(opponent) {}

    void setXY(int x, int y) {
        minCursorX = x;
        minCursorY = y;
    }
    // The hand hold, run in every frame of the match's aiming state and of
    // the opponent's turn. It moves nothing.
    void cycle(int ms) override;

    int minCursorX = 0;
    int minCursorY = 0;

  private:
    MatchFields& world_;
    Player& player_;
    AI1& opponent_;
};
