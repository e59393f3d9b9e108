#pragma once
// The common base of the two sides of the table, the player and the computer
// opponent: the side's rack, its ball, its side state and its link to the
// match, and the placing of the level's three power-ups on a rack. The match
// makes both sides anew for every level.
#include <memory>
#include <vector>

#include "game/table/Ball.h"
#include "game/table/Cup.h"
#include "game/table/RackRecipes.h"
#include "interfaces/GameObject.h"

struct GameContext;
struct MatchFields;
class MatchTurns;

class Actor : public GameObject {
  public:
    // Side states.
    static constexpr int STATE_THROW_BALL = 0;
    static constexpr int STATE_WAIT = 1;
    static constexpr int STATE_DRINK_BEER = 2;
    static constexpr int STATE_CHANGE_TURN_TO_AI = 3;
    static constexpr int STATE_POWER_SELECTION = 4;    // declared, never entered
    static constexpr int STATE_BEFORE_THROW_BALL = 5;  // declared, never entered

    Actor(GameContext& ctx, MatchFields& world, MatchTurns& turns);

    // Places the three power-ups on three different cups of this side's
    // rack, once in the side's life.
    void powerGenration();

    Ball& getBall() { return *ball; }
    const std::vector<Cup>& getCups() const { return cups; }

    MatchFields& gameWorld;  // the match that made this side
    std::unique_ptr<Ball> ball;
    std::vector<Cup> cups;
    int totalCups = 6;
    int maxCupInRow = 3;
    int cupStartY = 0;
    int cupMouthWidth = 0;
    int cupMouthHeight = 0;
    const platform::Bitmap* imgCup = nullptr;
    bool ballHitTheTable = false;
    int state = STATE_THROW_BALL;
    int j = Cup::MAX_POWER;  // power-ups still to place
    // The placement's last power id and cup index, and the positions drawn
    // for them in their pools.
    int power = Cup::NO_POWER;
    int cupNumber = 0;
    int randomPower = 0;
    int randomCupIndex = 0;

  protected:
    // Builds the rack of this side from the recipe (cups, positions,
    // collision boxes) in index order.
    void buildRack(RackSide side, int cupCount, int pattern, int collisionWidth,
                   int collisionHeight);
    // A uniform position in a list of n entries.
    int drawPosition(int n);
    int64_t now() const;

    GameContext& ctx_;
    MatchTurns& turns_;
};
