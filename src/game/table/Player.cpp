/*
 * Runs the player's half of a match as a small state machine driven by cycle. While a throw is in
 * the air the ball is stepped and judged once; a hit goes through isInGlass and afterDunk, a miss
 * through resolveThrow, and either way this side drops to waiting and the opponent's state is set
 * directly. Score, streak and meters live in the shared match fields, so they outlast this object,
 * while the rack, target pool and hand sprite are rebuilt by init. The opponent must be set before
 * a throw can sink anything.
 */
#include "game/table/Player.h"

#include <algorithm>
#include <array>

#include "constants/Constants.h"
#include "database/GameRMS.h"
#include "game/table/AI1.h"
#include "game/table/MatchFields.h"
#include "game/table/TableSound.h"
#include "interfaces/GameContext.h"
#include "locale/Locale.h"
#include "locale/UIMessageCodes.h"
#include "platform/Platform.h"
#include "resource/ResManager.h"
#include "tools/Graphics.h"
#include "tools/Sprite1.h"

namespace {

// Points of a dunk by the streak after it, zones 2 and 3 (zone 1 pays 100 per
// step of the streak).
constexpr std::array<int, 10> score_zone_second{100,  300,  500,  700,  900,
                                                1100, 1300, 1500, 1700, 1900};
// A streak of 3 pays 350; 15 or more stays at 6050.
constexpr std::array<int, 15> score_zone_third{100,  200,  350,  550,  800,  1100, 1450, 1850,
                                               2300, 2800, 3350, 3950, 4600, 5300, 6050};

// The throw is judged once, on the first frame past this share of its flight.
constexpr double SAMPLE_POINT = 0.75;
// A bounce hands the turn over on the first frame past half its flight.
constexpr double BOUNCE_HANDOVER = 0.5;
// The spiked-up cup fills the opponent's meter by this plus two steps.
constexpr int SPIKED_UP_EXTRA = 12;
// Each dunk raises the match's (unseen) speed by this much.
constexpr int SPEED_PER_DUNK = 8;
constexpr int POWER_RISE_MS = 1000;
constexpr int COMBO_BLINK_MS = 150;
constexpr int HAND_FRAME_MS = 200;

}  // namespace

std::string scoreLine(const GameContext& ctx, int score) {
    return ctx.locale.getTrimmed(UIMessageCodes::SCORE) + "  " + std::to_string(score);
}

Player::Player(GameContext& ctx, MatchFields& world, MatchTurns& turns) : Actor(ctx, world, turns) {
    ball = std::make_unique<Ball>(ctx);
    floatingScoreY = static_cast<int>(ctx.constants.CANVAS_HEIGHT / 2);
    // Turns a speed per second into one per millisecond, as cycleFloatingScore multiplies it by
    // the frame's milliseconds.
    pixelsPerMSFP1 = ctx.constants.SPEED_OF_FLOATING_SCORE / 1000.0;
}

// Defined here because the header only forward-declares Sprite1, and the unique_ptr needs the full
// type to delete it.
Player::~Player() = default;

void Player::init() {
    const Constants& c = ctx_.constants;
    vectorCupIndex.clear();
    cupStartY = static_cast<int>(c.PLAYER_CUPS_START_Y);
    cupMouthWidth = static_cast<int>(c.CUP_BLUE_MOUTH_WIDTH);
    cupMouthHeight = static_cast<int>(c.CUP_BLUE_MOUTH_HEIGHT);
    imgCup = ctx_.res.getImage(ResManager::IMAGE_BLUE_CUP);
    ball->setBallDiameter(static_cast<int>(c.PLAYER_BALL_DIAMETER));
    ball->direction = Ball::DIRECTION_TOWORD_AI;
    cups.clear();

    std::vector<int>& pool = gameWorld.patternPool();
    // A fresh level takes its pattern out of the match's own pool, so it cannot come up again
    // until the pool is refilled. A replay reuses the remembered pattern and leaves the pool
    // alone. An empty pool falls back to pattern 0.
    if (!gameWorld.isReplay) {
        const int i = drawPosition(static_cast<int>(pool.size()));
        pattern = pool.empty() ? 0 : pool[static_cast<std::size_t>(i)];
        gameWorld.perviousPattern = pattern;
        if (!pool.empty()) pool.erase(pool.begin() + i);
    } else {
        pattern = gameWorld.perviousPattern;
    }
    createPattern(totalCups, pattern);

    // Every cup starts as a target; getRandomCupIndex takes indexes out and the sober-cup power
    // puts one back.
    for (int i = 0; i < Codes::cupsInZone(gameWorld.zone()); ++i) vectorCupIndex.push_back(i);
    userHandAnimation();
}

void Player::createPattern(int cupCount, int patternNumber) {
    const Constants& c = ctx_.constants;
    buildRack(RackSide::Player, cupCount, patternNumber,
              static_cast<int>(c.CUP_BLUE_COLLISSION_WIDTH),
              static_cast<int>(c.CUP_BLUE_COLLISSION_HEIGHT));
    // Counts down as the opponent's cups sink although it is set from this rack's size, so it
    // relies on both racks starting with the same number.
    numberOfCups = cupCount;
}

void Player::userHandAnimation() {
    const platform::Bitmap* hand = ctx_.res.getImage(ResManager::USER_HAND_IMAGE);
    const platform::Bitmap* drink = ctx_.res.getImage(ResManager::USER_DRINK_IMAGE);
    // The hand strip holds three frames side by side. A missing picture gives size 0, and the
    // column and row checks below keep the drink sizes from dividing by zero.
    const int handW = hand ? hand->width() / 3 : 0;
    const int handH = hand ? hand->height() : 0;
    const int columns = static_cast<int>(ctx_.constants.USER_DRINK_COLUMN);
    const int rows = static_cast<int>(ctx_.constants.USER_DRINK_ROW);
    const int drinkW = drink && columns > 0 ? drink->width() / columns : 0;
    const int drinkH = drink && rows > 0 ? drink->height() / rows : 0;
    const int t = HAND_FRAME_MS;

    // States are numbered by the order they are added, so this order must match the
    // STATE_SPRITE_PLAYER constants: throw, before throw, drink.
    auto set = std::make_shared<ImageSet>(3);
    set->addState(hand, {t, t, t}, {handW, handW, handW}, {handH, handH, handH}, {1, 2});
    set->addState(hand, {t, t}, {handW, handW}, {handH, handH}, {0});
    set->addState(drink, {t, t, t, t, t, t}, std::vector<int>(6, drinkW),
                  std::vector<int>(6, drinkH), {0, 1, 2, 3, 4, 5});
    userHandSprite = std::make_unique<Sprite1>(ctx_.platform, set, 0);
    userHandSprite->setState(STATE_SPRITE_PLAYER_BEFORE_THROW_BALL, true);
    state = STATE_WAIT;
}

void Player::reInit() {
    if (userHandSprite) {
        const platform::Bitmap* hand = ctx_.res.getImage(ResManager::USER_HAND_IMAGE);
        // The indexes are the sprite states from userHandAnimation; 0 and 1 share the hand strip,
        // so both need the new picture.
        userHandSprite->reInitFrames(0, hand);
        userHandSprite->reInitFrames(1, hand);
        userHandSprite->reInitFrames(2, ctx_.res.getImage(ResManager::USER_DRINK_IMAGE));
    }
    ball->reInit();
}

void Player::cycle(int ms) {
    // Set on the frame of a dunk, so the power picture and floating score it starts first move on
    // the next frame.
    bool dunkResolved = false;
    switch (state) {
        case STATE_THROW_BALL: {
            isAIDrinking = false;
            ball->cycle(ms);
            // False once the ball has bounced, which moves the throw from the judging branch to
            // the handover branch. A flight of 40 ticks is judged on the first frame past 30. Each
            // outcome then changes the state or sets ballHitTheTable, and that is what keeps the
            // same throw from being judged twice.
            const bool inFlight = ball->throwBall && !ballHitTheTable;
            if (inFlight && ball->totalTicksFP > SAMPLE_POINT * ball->totalTimeTravelFP) {
                if (isInGlass()) {
                    afterDunk();
                    dunkResolved = true;
                } else {
                    resolveThrow();
                }
            } else if (!inFlight &&
                       ball->totalTicksFP > BOUNCE_HANDOVER * ball->totalTimeTravelFP) {
                passTurnToOpponent();
            }
            break;
        }
        case STATE_DRINK_BEER:
            if (userHandSprite) {
                userHandSprite->cycle(ms);
                // Aiming resumes only after the drink animation itself reports a finished cycle;
                // checking the sprite state keeps cycles of another pose from counting.
                if (userHandSprite->getCurrentState() == STATE_SPRITE_PLAYER_DRINK_BEER &&
                    userHandSprite->getTotalCycles() > 0) {
                    gameWorld.rightDirection = false;
                    gameWorld.isDirectionBar = true;
                    gameWorld.state = MatchFields::STATE_CURSOR_MOVE;
                }
            }
            break;
        default:
            break;
    }
    if (!dunkResolved) {
        cyclePowerPicture(ms);
        cycleFloatingScore(ms);
    }
}

// A throw that sank nothing: it left the table or bounces on it.
void Player::resolveThrow() {
    const Constants& c = ctx_.constants;
    ++gameWorld.playerScores.playerMissedDunkCtr;
    // Flips on every miss, so the sound plays on the first, third and fifth miss and is skipped on
    // those between.
    missSound_ = !missSound_;
    if (missSound_) playTableSound(ctx_, TableSound::Miss);
    const int x = ball->getXBall();
    const int y = ball->getYBall();
    // The bounds differ at the edge: a ball exactly on either x limit is off the table, while one
    // exactly on the y limit still bounces.
    const bool offTable = y < c.TABLE_HIT_MIN_RANGE_FOR_PLAYER_Y ||
                          x <= c.TABLE_HIT_MIN_RANGE_FOR_PLAYER_X ||
                          x >= c.TABLE_HIT_MAX_RANGE_FOR_PLAYER_X;
    if (offTable) {
        missOffTable();
    } else {
        bounceOnTable();
    }
}

void Player::missOffTable() {
    isFloatingScoreAnimation = false;
    endStreak();
    passTurnToOpponent();
}

void Player::bounceOnTable() {
    // The clock must return to zero and the start move to the landing point before the new arc is
    // worked out, since cycle compares that clock with the flight time. Multiplying before
    // dividing keeps the integer height exact: 200 gives 150.
    ball->init();
    ball->startingXY(ball->getXBall(), ball->getYBall());
    ball->calculateVelocityAndAngle(gameWorld.maxHeight * 3 / 4, gameWorld.maxRange);
    ballHitTheTable = true;
    isFloatingScoreAnimation = false;
    endStreak();
}

// Clears the bounce flag so that the next throw is judged as a flight again. The match state is
// left as it is; only the two sides change.
void Player::passTurnToOpponent() {
    ballHitTheTable = false;
    state = STATE_WAIT;
    if (opponent_) {
        opponent_->state = STATE_CHANGE_TURN_TO_AI;
        opponent_->restartSprite(AI1::STATE_SPRITE_AI_THROW_BALL);
    }
}

// Follows a successful isInGlass, which has already put the opponent into drinking; unlike
// passTurnToOpponent, this must not overwrite that state. Restarting the opponent's current sprite
// state plays the drink from its start.
void Player::afterDunk() {
    state = STATE_WAIT;
    if (opponent_) opponent_->restartSprite(opponent_->spriteState());
    gameWorld.timeStateChanged = now();
    gameWorld.state = MatchFields::STATE_AI_CURSOR_MOVE;
    ballHitTheTable = false;
    isAIDrinking = true;
}

void Player::endStreak() {
    PlayerScores& s = gameWorld.playerScores;
    // Has to run before the reset below, which wipes the streak. Equalling the record writes
    // nothing.
    if (s.consectiveScore > ctx_.rms.LONGEST_STREAK) {
        ctx_.rms.LONGEST_STREAK = s.consectiveScore;
        ctx_.rms.saveGameStats();
    }
    s.endStreak();
}

// Takes the streak with the new dunk already counted. In zone 1 a streak of 3 pays 100 * 3 = 300;
// in zone 2 a streak of 12 is held to the table's last entry, 1900.
int Player::pointsForStreak(int n) const {
    const PlayerScores& s = gameWorld.playerScores;
    if (n <= 1) return s.score;
    auto at = [n](const auto& table) {
        const std::size_t i =
            std::min<std::size_t>(static_cast<std::size_t>(n - 1), table.size() - 1);
        return table[i];
    };
    switch (gameWorld.zone()) {
        case 1:
            return s.pervousScore * n;
        case 2:
            return at(score_zone_second);
        default:
            return at(score_zone_third);
    }
}

// More than a test: a hit applies the whole dunk, from meters and score to the opponent's state,
// so call it once per throw. Even a miss clears the one-more-shot flag and the power picture.
bool Player::isInGlass() {
    isOneMoreShot = false;
    isPowerAnimation = false;
    numberOfBlinking = 0;
    Cup* sunk = nullptr;
    // The first standing cup in rack order wins, so one throw sinks at most one cup. Without an
    // opponent the loop never runs and the method returns false, which is why the code below can
    // use opponent_ unchecked.
    for (int i = 0; i < totalCups && opponent_ && i < static_cast<int>(opponent_->cups.size());
         ++i) {
        Cup& cup = opponent_->cups[static_cast<std::size_t>(i)];
        if (!cup.outSide && (isUseAutoClearancePower || ball->isBallInGlass(cup))) {
            sunk = &cup;
            break;
        }
    }
    if (sunk == nullptr) return false;

    PlayerScores& s = gameWorld.playerScores;
    ++noOfCupsDrunk;
    s.playerMissedDunkCtr = 0;
    isFloatingScoreAnimation = true;
    if (sunk->power != Cup::NO_POWER) {
        powerAnimationX = sunk->xPos;
        PowerAnimationY = sunk->yPos - ctx_.constants.POWER_ANIMATION_TEXT_PADDING_Y;
        powerRender = sunk->power;
        startAnimationTime = now();
        isPowerAnimation = true;
        powerAnimation(sunk->power);
    }
    // The spiked-up cup has already raised the meter in powerAnimation, so the normal step is left
    // out. With a step of 54 it adds 12 + 2 * 54 = 120 in place of 54.
    if (sunk->power != Cup::POWER_SPIKED_UP)
        gameWorld.aitoxicityIncreases += gameWorld.toxicityIncrease;
    playTableSound(ctx_, sunk->power != Cup::NO_POWER ? TableSound::Boo : TableSound::FinalClaps);

    // Raised before the points are looked up, so a first dunk is priced as a streak of 1.
    ++s.consectiveScore;
    s.strConsectiveScore = std::to_string(s.consectiveScore);
    s.pervousScore = 100;
    const int points = pointsForStreak(s.consectiveScore);
    s.toatalScore += points;
    floatingScore = plusString + std::to_string(points);
    gameWorld.strScoreMessage = scoreLine(ctx_, s.toatalScore);
    gameWorld.speed += SPEED_PER_DUNK;
    turns_.updateDirectionFP(gameWorld.speed);
    turns_.updateVelocityFP(gameWorld.speed);

    // The cup is flagged, not erased, so the indexes of the other cups stay valid.
    sunk->outSide = true;
    opponent_->state = STATE_DRINK_BEER;
    opponent_->restartSprite(AI1::STATE_SPRITE_AI_DRINK_BEER);
    --numberOfCups;

    if (sunk->cupType == Cup::CUP_VM_GOLDEN) {
        ++ctx_.rms.BONUS_CUP_COUNTER;
        ctx_.rms.saveBonusCupCounter();
        isBonusCupDunked = true;
    }
    return true;
}

// Applies the effect of the sunk cup's power; the picture is set up by isInGlass and moved by
// cyclePowerPicture.
void Player::powerAnimation(int power) {
    switch (power) {
        case Cup::POWER_SOBER_CUP: {
            // There must be a drink to undo: the opponent has to have sunk at least one cup, and
            // its stored index must fall inside this rack.
            if (!opponent_ || gameWorld.usertoxicityIncreases < 0 || opponent_->noOfCupsDrunk < 1)
                break;
            const int index = opponent_->storeOppenetIndex;
            if (index < 0 || index >= static_cast<int>(cups.size())) break;
            Cup& cup = cups[static_cast<std::size_t>(index)];
            // Only a sunk cup comes back, so that the opponent's count of
            // standing cups can never pass the cups that really stand.
            if (!cup.outSide) break;
            // These changes belong together: the player's meter drops one step, the cup stands
            // again, its index returns to the target pool and the opponent's count rises to match.
            gameWorld.usertoxicityIncreases -= gameWorld.toxicityIncrease;
            cup.outSide = false;
            vectorCupIndex.push_back(index);
            ++opponent_->numberOfCups;
            break;
        }
        case Cup::POWER_ONE_MORE_SHOT:
            isOneMoreShot = true;
            break;
        case Cup::POWER_SPIKED_UP:
            gameWorld.aitoxicityIncreases += SPIKED_UP_EXTRA + 2 * gameWorld.toxicityIncrease;
            break;
        default:
            break;
    }
}

// With the flag up, isInGlass accepts the first standing cup without asking the ball, and the dunk
// scores and extends the streak as usual. The flag must drop again, or the next real throw would
// always hit.
void Player::disappearCupOnAutoClearancePower() {
    isUseAutoClearancePower = true;
    if (isInGlass()) afterDunk();
    isUseAutoClearancePower = false;
}

int Player::getRandomCupIndex() {
    // After the opponent's ball has hit the table, or with no targets left, the last index is
    // returned again and the pool stays untouched.
    const bool aimed = opponent_ == nullptr || !opponent_->hitTheTable;
    if (aimed && !vectorCupIndex.empty()) {
        const int i = drawPosition(static_cast<int>(vectorCupIndex.size()));
        cupIndex = vectorCupIndex[static_cast<std::size_t>(i)];
        vectorCupIndex.erase(vectorCupIndex.begin() + i);
    }
    return cupIndex;
}

int Player::getRange(int index) const {
    const int level = gameWorld.gameLevel;
    // Level and pattern are checked before the table lookup that depends on them; -1 stands for no
    // range, so callers must test for it.
    if (level < Codes::CASINO_LEVEL_ONE || level > Codes::BACK_STREET_LEVEL_FIVE) return -1;
    if (pattern < Codes::PATTERN_ONE || pattern > Codes::PATTERN_FIVE) return -1;
    const std::vector<int>& table = ctx_.constants.aimTable(gameWorld.zone(), pattern);
    if (index < 0 || index >= static_cast<int>(table.size())) return -1;
    return table[static_cast<std::size_t>(index)];
}

void Player::cyclePowerPicture(int ms) {
    if (!isPowerAnimation) return;
    if (now() - startAnimationTime < POWER_RISE_MS) {
        // Carries the fraction of a pixel between frames so slow movement is not rounded away. At
        // 0.02 per ms, 16 ms frames add 0.32 each; the fourth reaches 1.28, moves one step and
        // keeps 0.28.
        panPixelsToMoveFP += pixelsPerMSFP * ms;
        const int whole = static_cast<int>(panPixelsToMoveFP);
        if (whole > 0) {
            PowerAnimationY -= whole * static_cast<int>(ctx_.constants.SPEED_OF_POWER_ANI);
            panPixelsToMoveFP -= whole;
        }
    } else {
        isPowerAnimation = false;
    }
}

void Player::cycleFloatingScore(int ms) {
    if (!isFloatingScoreAnimation) return;
    if (gameWorld.playerScores.consectiveScore > 1) {
        // Leftover milliseconds carry over: two 100 ms frames give no tick, then one with 50 left.
        // A long frame with several ticks still toggles only once.
        const int ticks = (ms + blinkRemainder_) / COMBO_BLINK_MS;
        blinkRemainder_ = ms + blinkRemainder_ - ticks * COMBO_BLINK_MS;
        if (ticks > 0) {
            if (isBlink) ++numberOfBlinking;
            isBlink = !isBlink;
        }
    }
    // The text ends by distance, not time: it drifts right until it reaches the canvas width, then
    // returns to 0 for the next dunk.
    if (floatingScoreX < ctx_.constants.CANVAS_WIDTH) {
        panPixelsToMoveFP1 += pixelsPerMSFP1 * ms;
        const int whole = static_cast<int>(panPixelsToMoveFP1);
        floatingScoreX += whole;
        panPixelsToMoveFP1 -= whole;
    } else {
        isFloatingScoreAnimation = false;
        floatingScoreX = 0;
    }
}

void Player::renderer() {
    for (Cup& cup : cups) cup.renderer();
    auto drawHand = [&] {
        if (!userHandSprite) return;
        // The y constant marks the bottom of the hand, so subtracting the frame height keeps
        // frames of different heights on the same base line.
        userHandSprite->draw(ctx_.graphics, static_cast<int>(ctx_.constants.PLYAER_HAND_START_X),
                             ctx_.constants.USER_HAND_Y - userHandSprite->getCurrentFrameHeight());
    };
    if (state == STATE_WAIT) {
        if (isOneMoreShot) drawHand();  // held on every screen while the opponent drinks
        return;
    }
    // Comes after the waiting case, so these screens hide the ball and the throwing or drinking
    // hand but not the hand held for one more shot.
    if (gameWorld.state == MatchFields::STATE_LEVEL_OVER ||
        gameWorld.state == MatchFields::STATE_LOSE) {
        return;
    }
    if (state == STATE_THROW_BALL) {
        // Drawn before the hand, so the hand covers the ball where they overlap.
        ball->renderer();
        drawHand();
    } else if (state == STATE_DRINK_BEER) {
        drawHand();
    }
}
