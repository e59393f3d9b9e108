/*
 * Runs the opponent as a small state machine: cycle hands each frame to the turn delay, the ball's
 * flight, the drinking or plain waiting, according to the side state. The end of a flight or a
 * drink also writes the match state and the player's state, so both sides and the match move on
 * together. player_.isAIDrinking decides whether a finished delay leads to a throw or to a drink.
 * init has to run before the first cycle, since it builds the rack and the character's sprite.
 */
#include "game/table/AI1.h"

#include <array>
#include <cmath>

#include "constants/Constants.h"
#include "database/GameRMS.h"
#include "game/table/MatchFields.h"
#include "game/table/Player.h"
#include "game/table/TableSound.h"
#include "interfaces/GameContext.h"
#include "platform/Platform.h"
#include "resource/ResManager.h"
#include "tools/Graphics.h"
#include "tools/Sprite1.h"

namespace {

// A planned miss bounces this high off the table.
constexpr int BOUNCE_HEIGHT = 80;
// The ball is gone once it is this far below the design space.
constexpr int BELOW_SCREEN = 70;
// The character stands this far left of the centre.
constexpr int CHARACTER_INSET_X = 7;

// The character's three animations: frame times by frame number and the
// frames one pass plays.
struct CharacterState {
    // Indexed by frame number, not by place in the sequence. The first animation plays frames 1, 2
    // and 3 at 200 ms each, so one pass lasts 600 ms and its 1200 ms entry for frame 0 goes
    // unused.
    std::array<int, 10> durations;
    std::vector<int> sequence;
};
// The order matters: the position in this array becomes the state number of the sprite. The zero
// durations belong to frames that the second sequence does not play.
const std::array<CharacterState, 3>& characterStates() {
    static const std::array<CharacterState, 3> states{{
        {{1200, 200, 200, 200, 200, 200, 200, 200, 200, 200}, {1, 2, 3}},
        {{600, 0, 0, 0, 600, 600, 600, 600, 0, 600}, {0, 0, 0, 0, 4, 5, 6, 0}},
        {{400, 400, 400, 400, 400, 2000, 400, 400, 400, 400}, {6, 7, 8, 9, 6, 0}},
    }};
    return states;
}

}  // namespace

AI1::AI1(GameContext& ctx, MatchFields& world, MatchTurns& turns, Player& player)
    : Actor(ctx, world, turns), player_(player) {
    // Actor leaves the ball null; it is made here because init and reInit use it without a test.
    ball = std::make_unique<Ball>(ctx);
}

// Defined here because the header only forward-declares Sprite1, and destroying the unique_ptr
// needs the full type.
AI1::~AI1() = default;

void AI1::init() {
    const Constants& c = ctx_.constants;
    // Comes first because it loads imgCup, which buildRack copies onto each new cup. The cup sizes
    // and start height set next are read by buildRack too.
    reInit();
    cupStartY = static_cast<int>(c.AI_CUPS_START_Y);
    cupMouthWidth = static_cast<int>(c.CUP_RED_MOUTH_WIDTH);
    cupMouthHeight = static_cast<int>(c.CUP_RED_MOUTH_HEIGHT);
    ball->setBallDiameter(static_cast<int>(c.AI_BALL_DIAMETER));
    ball->direction = Ball::DIRECTION_TOWORD_PLAYER;
    cups.clear();
    createPattern(totalCups, player_.pattern);
    player_.noOfCupsDrunk = 0;
    // The power-ups are placed before the golden cup, whose search looks for a cup without one.
    powerGenration();
    vmGenerateBonusCup();
    aiAnimation();
}

void AI1::reInit() {
    imgCup = ctx_.res.getImage(ResManager::IMAGE_RED_CUP);
    for (Cup& cup : cups) {
        // A golden cup keeps its bonus picture; giving it imgCup would make it look like an
        // ordinary cup.
        if (cup.cupType != Cup::CUP_VM_GOLDEN) cup.image = imgCup;
    }
    soberCupImage = ctx_.res.getImage(ResManager::POWER_SOBER_SHOT_IMAGE);
    oneMoreShotImage = ctx_.res.getImage(ResManager::POWER_ONE_SHOT_IMAGE);
    spiketUpImage = ctx_.res.getImage(ResManager::POWER_SPIKED_UP_IMAGE);
    const int zone = gameWorld.zone();
    aiImage = ctx_.res.getImage(zone == 1   ? ResManager::AI_CHARACTER_LEVEL_1
                                : zone == 2 ? ResManager::AI_CHARACTER_LEVEL_2
                                            : ResManager::AI_CHARACTER_LEVEL_3);
    // The sprite keeps its own frames, so all three states need the reloaded picture. On a new
    // side there is no sprite yet, and aiAnimation makes it later.
    if (aiSprite) {
        for (int s = 0; s < 3; ++s) aiSprite->reInitFrames(s, aiImage);
    }
    ball->reInit();
}

void AI1::createPattern(int cupCount, int patternNumber) {
    const Constants& c = ctx_.constants;
    buildRack(RackSide::Opponent, cupCount, patternNumber,
              static_cast<int>(c.CUP_RED_COLLISSION_WIDTH),
              static_cast<int>(c.CUP_RED_COLLISSION_HEIGHT));
    // Starts at the full count; isInGlass takes one off for each dunk.
    numberOfCups = cupCount;
}

void AI1::vmGenerateBonusCup() {
    if (ctx_.rms.BONUS_CUP_COUNTER >= ctx_.constants.BONUS_SCREEN_TOTAL_VELMORA_SMALL_IMAGES)
        return;
    const int n = static_cast<int>(cups.size());
    // An empty rack has no cup to choose, and the wrap below would divide by zero.
    if (n == 0) return;
    int i = drawPosition(n);
    for (int steps = 0;; ++steps) {
        Cup& cup = cups[static_cast<std::size_t>(i)];
        // Walks on from a random cup and wraps at the end. With six cups, a start at 4 and
        // power-ups on 4 and 5, it tries 4, 5 and then (5 + 1) % 6 = 0, which turns golden. The
        // step limit ends the loop when every cup has a power-up, and the cup reached then turns
        // golden anyway.
        if (cup.power == Cup::NO_POWER || steps >= GOLDEN_CUP_MAX_STEPS) {
            cup.makeItGoldenCup(ctx_.res.getImage(ResManager::IN_GAME_BONUS_CUP));
            return;
        }
        i = (i + 1) % n;
    }
}

void AI1::aiAnimation() {
    const Constants& c = ctx_.constants;
    const int zone = gameWorld.zone();
    const int columns = static_cast<int>(zone == 1   ? c.AI1_COLUMNS
                                         : zone == 2 ? c.AI2_COLUMNS
                                                     : c.AI3_COLUMNS);
    const int rows = static_cast<int>(zone == 1 ? c.AI1_ROWS : zone == 2 ? c.AI2_ROWS : c.AI3_ROWS);
    // A missing picture or a count of zero gives a frame size of 0 instead of a division by zero.
    const int frameW = aiImage && columns > 0 ? aiImage->width() / columns : 0;
    const int frameH = aiImage && rows > 0 ? aiImage->height() / rows : 0;
    auto set = std::make_shared<ImageSet>(3);
    for (const CharacterState& s : characterStates()) {
        // Each list has ten entries because the sequences use frame numbers up to 9.
        set->addState(aiImage, std::vector<int>(s.durations.begin(), s.durations.end()),
                      std::vector<int>(10, frameW), std::vector<int>(10, frameH), s.sequence);
    }
    aiSprite = std::make_unique<Sprite1>(ctx_.platform, set, STATE_SPRITE_AI_WAIT);
    aiSprite->setState(STATE_SPRITE_AI_WAIT, true);
    state = STATE_WAIT;
}

void AI1::restartSprite(int spriteState) {
    if (aiSprite) aiSprite->setState(spriteState, true);
}

int AI1::spriteState() const {
    return aiSprite ? aiSprite->getCurrentState() : 0;
}

void AI1::calculateRandomBallHitTheTable() {
    if (gameWorld.aiLogicArray.empty()) return;
    // Each call uses up one schedule entry: 1 means an aimed throw, any other value a planned
    // miss.
    hitTheTable = gameWorld.aiLogicArray.front() != 1;
    gameWorld.aiLogicArray.pop_front();
    ballHitTheTable = false;
    const Constants& c = ctx_.constants;
    const double band = c.TABLE_HIT_MAX_RANGE_Y - c.TABLE_HIT_MIN_RANGE_Y;
    // Picks the height at which a planned miss meets the table. With a minimum of 300, a band of 4
    // and a random value of 0.73, fmod(7.3, 4) is 3.3 and the result is 303.
    tableRangeY = static_cast<int>(std::fmod(std::abs(ctx_.platform.random() * 10), band) +
                                   c.TABLE_HIT_MIN_RANGE_Y);
    // Refilled as soon as it runs out, so the next throw finds an entry.
    if (gameWorld.aiLogicArray.empty()) turns_.initAILogicArray(gameWorld.gameLevel);
}

void AI1::cycle(int ms) {
    bool stepEnded = false;
    switch (state) {
        case STATE_CHANGE_TURN_TO_AI:
            cycleTurnDelay(ms);
            break;
        case STATE_THROW_BALL:
            stepEnded = !cycleFlight(ms);
            break;
        case STATE_DRINK_BEER:
            cycleDrink(ms);
            break;
        case STATE_WAIT:
            if (aiSprite) aiSprite->cycle(ms);
            break;
        default:
            break;
    }
    // After a dunk the rest of the frame is skipped. Otherwise a throw animation that has played
    // one full pass falls back to waiting, even if the ball is still in the air.
    if (stepEnded || !aiSprite) return;
    if (aiSprite->getCurrentState() == STATE_SPRITE_AI_THROW_BALL &&
        aiSprite->getTotalCycles() > 0) {
        aiSprite->setState(STATE_SPRITE_AI_WAIT, true);
    }
}

void AI1::cycleTurnDelay(int ms) {
    if (!player_.isAIDrinking) gameWorld.state = MatchFields::STATE_AI_CURSOR_MOVE;
    const int period = static_cast<int>(ctx_.constants.SPEED_OF_AI);
    // Leftover time is carried over in fluff_. With a period of 100, 30 left over and a frame of
    // 250 ms, 280 / 100 gives 2 steps and 80 remain. Several steps in one frame still start just
    // one turn.
    const int steps = period > 0 ? (ms + fluff_) / period : 1;
    fluff_ = fluff_ + ms - steps * period;
    if (steps > 0) {
        turns_.AITurn();
        state = player_.isAIDrinking ? STATE_DRINK_BEER : STATE_THROW_BALL;
    }
}

// Puts the aiming cursor and direction bar back at their start, so the player's next throw begins
// with the direction bar and not with the last aim.
void AI1::resetPlayersAim() {
    const Constants& c = ctx_.constants;
    if (gameWorld.cursor) {
        gameWorld.cursor->minCursorX = static_cast<int>(c.CURSOR_X);
        gameWorld.cursor->minCursorY = static_cast<int>(c.CURSOR_Y);
    }
    gameWorld.directionX = static_cast<int>(c.DIRECTION_BAR_X);
    gameWorld.directionY = static_cast<int>(c.DIRECTION_BAR_Y);
    gameWorld.rightDirection = false;
    gameWorld.isDirectionBar = true;
}

bool AI1::cycleFlight(int ms) {
    if (aiSprite) aiSprite->cycle(ms);
    ball->cycle(ms);
    const int bottom = static_cast<int>(ctx_.constants.CANVAS_HEIGHT) + BELOW_SCREEN;
    if (ball->getYBall() <= bottom) {
        if (hitTheTable) {
            aiConsectiveDrink = 0;
            // A planned miss has come down to its table height, so the ball is launched again from
            // where it is, as a bounce. ballHitTheTable then keeps the bounce from counting as a
            // dunk, and clearing hitTheTable keeps it from bouncing twice.
            if (ball->getYBall() >= tableRangeY) {
                ball->init();
                ball->startingXY(ball->getXBall(), ball->getYBall());
                calculateVelocityAndAngle(BOUNCE_HEIGHT, maxRangeX);
                ballHitTheTable = true;
                playTableSound(ctx_, TableSound::AiMiss);
                hitTheTable = false;
            }
        } else if (!ballHitTheTable && isInGlass()) {
            // After a dunk the player drinks first, so the match goes to STATE_USER_PLAYING; a
            // ball that falls off the screen leads straight to STATE_CURSOR_MOVE below.
            state = STATE_WAIT;
            if (player_.userHandSprite) {
                player_.userHandSprite->setState(Player::STATE_SPRITE_PLAYER_DRINK_BEER, true);
            }
            gameWorld.state = MatchFields::STATE_USER_PLAYING;
            resetPlayersAim();
            turns_.userTurn();
            ballHitTheTable = false;
            return false;
        }
        return true;
    }
    state = STATE_WAIT;
    player_.state = STATE_THROW_BALL;
    if (player_.userHandSprite) {
        player_.userHandSprite->setState(Player::STATE_SPRITE_PLAYER_THROW_BALL, true);
    }
    resetPlayersAim();
    gameWorld.state = MatchFields::STATE_CURSOR_MOVE;
    turns_.userTurn();
    return true;
}

bool AI1::isInGlass() {
    // The target index may lie outside the player's rack, and then nothing can be hit.
    if (opponentIndex < 0 || opponentIndex >= static_cast<int>(player_.cups.size())) return false;
    Cup& target = player_.getCupAtIndex(opponentIndex);
    // A cup already out of play cannot be hit a second time.
    if (target.outSide || !ball->isBallInGlass(target)) return false;
    storeOppenetIndex = opponentIndex;
    ++noOfCupsDrunk;
    gameWorld.usertoxicityIncreases += gameWorld.toxicityIncrease;
    target.outSide = true;
    // The streak is read before it is raised, so the first dunk gets AiYipee and the following
    // ones AiOo.
    playTableSound(ctx_, aiConsectiveDrink == 0 ? TableSound::AiYipee : TableSound::AiOo);
    ++aiConsectiveDrink;
    --numberOfCups;
    player_.state = Player::STATE_SPRITE_PLAYER_DRINK_BEER;
    if (player_.userHandSprite) {
        player_.userHandSprite->setState(Player::STATE_SPRITE_PLAYER_DRINK_BEER, true);
    }
    return true;
}

void AI1::cycleDrink(int ms) {
    if (!player_.isAIDrinking || !aiSprite) return;
    aiSprite->cycle(ms);
    const bool drinking = aiSprite->getCurrentState() == STATE_SPRITE_AI_DRINK_BEER;
    // playSound limits the sound to once per drink; both endings below set it again.
    if (drinking && aiSprite->getCurrentFrame() == 0 && playSound && !effectsMuted(ctx_)) {
        playTableSound(ctx_, TableSound::Berp);
        playSound = false;
    }
    if (!drinking || aiSprite->getTotalCycles() <= 0) return;
    // The player keeps the turn. The side state stays STATE_DRINK_BEER, but with the sprite now
    // waiting, later calls only animate it and return at the check above.
    if (player_.isOneMoreShot) {
        aiSprite->setState(STATE_SPRITE_AI_WAIT, true);
        resetPlayersAim();
        playSound = true;
        gameWorld.state = MatchFields::STATE_CURSOR_MOVE;
    } else {
        // Cleared before the turn delay starts, so that cycleTurnDelay moves the match to
        // STATE_AI_CURSOR_MOVE.
        player_.isAIDrinking = false;
        state = STATE_CHANGE_TURN_TO_AI;
        playSound = true;
        aiSprite->setState(STATE_SPRITE_AI_THROW_BALL, true);
    }
}

void AI1::free() {
    imgCup = nullptr;
    for (Cup& cup : cups) cup.image = nullptr;
    soberCupImage = oneMoreShotImage = spiketUpImage = nullptr;
}

void AI1::destroy() {
    ball->destroy();
    cups.clear();
}

const platform::Bitmap* AI1::powerPicture(int power) const {
    switch (power) {
        case Cup::POWER_SOBER_CUP:
            return soberCupImage;
        case Cup::POWER_ONE_MORE_SHOT:
            return oneMoreShotImage;
        case Cup::POWER_SPIKED_UP:
            return spiketUpImage;
        default:
            return nullptr;
    }
}

void AI1::renderer() {
    Graphics& graphics = ctx_.graphics;
    const Constants& c = ctx_.constants;
    if (aiSprite) {
        const int zone = gameWorld.zone();
        const double marginY = zone == 1   ? c.AI_CHARATER_MARGIN_Y_LEVEL_1
                               : zone == 2 ? c.AI_CHARATER_MARGIN_Y_LEVEL_2
                                           : c.AI_CHARATER_MARGIN_Y_LEVEL_3;
        // Centres the frame and then shifts it left: a canvas of 480 and a frame of 200 give (480
        // - 200) / 2 - 7 = 133.
        const int x = static_cast<int>((c.CANVAS_WIDTH - aiSprite->getCurrentFrameWidth()) / 2 -
                                       CHARACTER_INSET_X);
        aiSprite->draw(graphics, x, static_cast<int>(marginY));
    }
    // Drawing order is depth order: the cups cover the character, the ball covers the cups and the
    // power-up picture lies on top.
    for (Cup& cup : cups) cup.renderer();
    const int matchState = gameWorld.state;
    if (state == STATE_THROW_BALL && matchState != MatchFields::STATE_STATISTICS &&
        matchState != MatchFields::STATE_LOSE && matchState != MatchFields::STATE_WIN) {
        ball->renderer();
    }
    if (player_.isPowerAnimation) {
        if (const platform::Bitmap* picture = powerPicture(player_.powerRender)) {
            graphics.drawImage(*picture, player_.powerAnimationX, player_.PowerAnimationY);
        }
    }
}
