#pragma once
// The computer opponent of one level, the side at the top of the table. At
// the level start it builds its red rack in the player's pattern, hides the
// three power-ups and (while bonus pictures remain) the golden cup in it and
// sets up the zone's character. In play it waits out its turn delay and
// throws as the match's schedule says: aimed at a player cup with that cup's
// fixed offset, or a planned miss that bounces short of the player's rack.
// It drinks after the player's dunks and hands the turn back.
#include <memory>

#include "game/table/Actor.h"

class Player;
class Sprite1;

class AI1 : public Actor {
  public:
    // The character's animation states, as the layout constants number them.
    static constexpr int STATE_SPRITE_AI_THROW_BALL = Codes::STATE_SPRITE_AI_THROW_BALL;
    static constexpr int STATE_SPRITE_AI_WAIT = Codes::STATE_SPRITE_AI_WAIT;
    static constexpr int STATE_SPRITE_AI_DRINK_BEER = Codes::STATE_SPRITE_AI_DRINK_BEER;
    // The golden cup walks on from a power-up cup at most this many steps.
    static constexpr int GOLDEN_CUP_MAX_STEPS = 100;
    // Every throw rises this little and falls toward the player's rack.
    static constexpr int AIM_HEIGHT = 5;

    AI1(GameContext& ctx, MatchFields& world, MatchTurns& turns, Player& player);
    ~AI1() override;

    void init() override;
    void reInit() override;
    void cycle(int ms) override;
    void renderer() override;
    // Neither is called by the match, whose next level's opponent takes this
    // one's place: the first drops the cup and power-up pictures, the second
    // the ball's picture and the cups.
    void free() override;
    void destroy() override;

    void createPattern(int cupCount, int patternNumber);
    void vmGenerateBonusCup();
    void aiAnimation();
    void calculateRandomBallHitTheTable();
    void calculateVelocityAndAngle(int height, int range) {
        ball->calculateVelocityAndAngle(height, range);
    }
    bool isInGlass();
    // Restarts the character in `spriteState` (forced).
    void restartSprite(int spriteState);
    int spriteState() const;

    int numberOfCups = 0;  // the player's cups still standing
    std::unique_ptr<Sprite1> aiSprite;
    int opponentIndex = 0;
    int maxRangeX = 0;
    bool hitTheTable = false;
    int tableRangeY = 100;
    int noOfCupsDrunk = 0;
    int storeOppenetIndex = 0;
    int aiConsectiveDrink = 0;
    bool playSound = true;

  private:
    void cycleTurnDelay(int ms);
    // Returns false when the frame's step ends early (a dunk).
    bool cycleFlight(int ms);
    void cycleDrink(int ms);
    void resetPlayersAim();
    const platform::Bitmap* powerPicture(int power) const;

    Player& player_;
    int fluff_ = 0;
    const platform::Bitmap* aiImage = nullptr;
    const platform::Bitmap* soberCupImage = nullptr;
    const platform::Bitmap* oneMoreShotImage = nullptr;
    const platform::Bitmap* spiketUpImage = nullptr;
};
