#pragma once
// The aiming cursor. It draws nothing; its one effect is to hold the
// player's hand in its pose before the throw while the player aims, and to
// rewind it while the opponent throws or drinks.
#include "interfaces/GameObject.h"

struct MatchFields;
class Player;
class AI1;

class Cursor : public GameObject {
  public:
    explicit Cursor(MatchFields& world) : world_(world) {}

    void setXY(int x, int y) {
        x_ = x;
        y_ = y;
    }
    // The step the match runs in its aiming and opponent's-turn frames; it
    // needs both sides, so the plain life-cycle step does nothing.
    void hold(Player* player, AI1* opponent);

  private:
    MatchFields& world_;
    int x_ = 0;
    int y_ = 0;
};
