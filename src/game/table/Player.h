#pragma once
// The human side of the table: the blue rack at the bottom, the player's ball
// and everything that follows from one of the player's throws. The match
// aims and launches; this side samples the flight once, at three quarters of
// its time, and decides between a dunk, a miss off the table and a miss that
// bounces on it; scores the dunk by the streak, applies the sunk cup's
// power-up or golden-cup reward, ends the streak on a miss and hands the turn
// to the opponent. It also runs the auto-clear, keeps the opponent's target
// pool, and draws the hand, the rising power-up picture and the floating
// score.
#include <memory>
#include <string>
#include <vector>

#include "game/table/Actor.h"

class AI1;
struct GameContext;
class Sprite1;

// The score line of the play screen: the SCORE text, two spaces, the score.
std::string scoreLine(const GameContext& ctx, int score);

class Player : public Actor {
  public:
    // Hand sprite states.
    static constexpr int STATE_SPRITE_PLAYER_THROW_BALL = 0;
    static constexpr int STATE_SPRITE_PLAYER_BEFORE_THROW_BALL = 1;
    static constexpr int STATE_SPRITE_PLAYER_DRINK_BEER = 2;
    static constexpr int STATE_AUTOCLEAR_POWER = 6;  // declared, never entered

    Player(GameContext& ctx, MatchFields& world, MatchTurns& turns);
    ~Player() override;

    void init() override;
    void reInit() override;
    void cycle(int ms) override;
    void renderer() override;
    // The opponent of this level; set once both sides exist.
    void setOpponent(AI1* opponent) { opponent_ = opponent; }

    void createPattern(int cupCount, int patternNumber);
    bool isInGlass();
    void powerAnimation(int power);
    void disappearCupOnAutoClearancePower();
    int getRandomCupIndex();
    int getRange(int index) const;
    Cup& getCupAtIndex(int index) { return cups.at(static_cast<std::size_t>(index)); }
    void userHandAnimation();
    // Ends the streak, saving it first when it is the longest yet.
    void endStreak();

    int numberOfCups = 0;  // the opponent's cups still standing
    int noOfCupsDrunk = 0;
    int pattern = 0;
    std::vector<int> vectorCupIndex;  // the opponent's targets among this side's cups
    int cupIndex = 0;
    bool isOneMoreShot = false;
    bool isBonusCupDunked = false;
    bool isAIDrinking = false;
    bool isUseAutoClearancePower = false;

    std::unique_ptr<Sprite1> userHandSprite;
    bool isPowerAnimation = false;
    int powerRender = Cup::NO_POWER;
    int powerAnimationX = 0;
    int PowerAnimationY = 0;
    int64_t startAnimationTime = 0;
    double pixelsPerMSFP = 0.02;
    double panPixelsToMoveFP = 0;
    bool isFloatingScoreAnimation = false;
    std::string floatingScore;  // plusString and the points
    static constexpr const char* plusString = "+ ";
    int floatingScoreX = 0;
    int floatingScoreY = 0;
    double pixelsPerMSFP1 = 1;
    double panPixelsToMoveFP1 = 0;
    bool isBlink = false;
    int numberOfBlinking = 0;

  private:
    void cycleThrow(int ms);
    void resolveThrow();
    void missOffTable();
    void bounceOnTable();
    void passTurnToOpponent();
    void afterDunk();
    void cyclePowerPicture(int ms);
    void cycleFloatingScore(int ms);
    int pointsForStreak(int streak) const;

    AI1* opponent_ = nullptr;
    bool missSound_ = false;
    int blinkRemainder_ = 0;
};
