#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/table/AI1.h"
#include "game/table/Cursor.h"
#include "game/table/MatchFields.h"
#include "game/table/Player.h"
#include "table/TableFixture.h"
#include "tools/Sprite1.h"

namespace {

// The match as the sides see it: its fields, and a record of what they ask.
struct FakeMatch : MatchFields, MatchTurns {
    int aiTurns = 0;
    int userTurns = 0;
    int schedules = 0;
    void AITurn() override { ++aiTurns; }
    void userTurn() override { ++userTurns; }
    void initAILogicArray(int) override {
        ++schedules;
        aiLogicArray = {1, 0};
    }
    void updateDirectionFP(int) override {}
    void updateVelocityFP(int) override {}
};

// Both sides of one level, made as the match makes them.
struct Sides : ::testing::Test {
    TestContext t;
    FakeMatch world;
    std::unique_ptr<Player> user;
    std::unique_ptr<AI1> ai;

    void startLevel(int level) {
        world.cursor.reset();
        world.gameLevel = level;
        const int zone = Codes::zoneOfLevel(level);
        const int cups = zone == 1 ? 6 : zone == 2 ? 10 : 15;
        world.toxicityIncrease = 325 / cups;
        user = std::make_unique<Player>(t.ctx, world, world);
        user->totalCups = cups;
        user->init();
        ai = std::make_unique<AI1>(t.ctx, world, world, *user);
        ai->totalCups = cups;
        ai->init();
        user->setOpponent(ai.get());
        world.cursor = std::make_unique<Cursor>(world, *user, *ai);
        user->state = Actor::STATE_THROW_BALL;
        world.playerScores.playerMissedDunkCtr = 0;
    }
    void SetUp() override { startLevel(1); }

    // Puts the player's ball on an opponent cup and judges it at once.
    void throwAt(int x, int y) {
        Ball& b = user->getBall();
        b.startingXY(x, y);
        b.calculateVelocityAndAngle(1, 0);
        b.totalTicksFP = 0;
        b.speedFP = 0;  // stays where it is placed
        b.totalTimeTravelFP = 1;
        b.ballThrow(true);
        user->state = Actor::STATE_THROW_BALL;
        user->cycle(13);  // 1.08 ticks: past the sample point
    }
    void throwAtCup(int index) {
        const Cup& c = ai->cups[static_cast<std::size_t>(index)];
        throwAt(c.xPos + 5, c.yPos);
    }
    // Moves every opponent cup but `keep` out of the ball's way.
    void isolate(int keep) {
        for (std::size_t i = 0; i < ai->cups.size(); ++i) {
            if (static_cast<int>(i) != keep) ai->cups[i].setXY(0, 0);
        }
    }
    void clearPowers() {
        for (Cup& c : ai->cups) {
            c.power = Cup::NO_POWER;
            c.cupType = Cup::CUP_RED;
        }
    }
};

TEST_F(Sides, PowerUpsGoOnThreeDifferentCupsOnce) {
    for (int level : {1, 6, 11}) {
        startLevel(level);
        std::multiset<int> powers;
        std::set<int> cups;
        for (std::size_t i = 0; i < ai->cups.size(); ++i) {
            if (ai->cups[i].power != Cup::NO_POWER) {
                powers.insert(ai->cups[i].power);
                cups.insert(static_cast<int>(i));
            }
        }
        EXPECT_EQ(powers, (std::multiset<int>{0, 1, 2})) << "level " << level;
        EXPECT_EQ(cups.size(), 3u);
        // The side keeps its last placement: the power id and the cup, drawn
        // at their positions in the pools; the last power comes from a pool
        // of one, the last cup from a pool that lost two.
        EXPECT_EQ(ai->cups[static_cast<std::size_t>(ai->cupNumber)].power, ai->power);
        EXPECT_EQ(ai->randomPower, 0);
        EXPECT_LT(ai->randomCupIndex, static_cast<int>(ai->cups.size()) - 2);
        EXPECT_EQ(ai->j, 0);
        auto before = ai->cups;
        ai->powerGenration();
        for (std::size_t i = 0; i < ai->cups.size(); ++i)
            EXPECT_EQ(ai->cups[i].power, before[i].power);
        EXPECT_TRUE(std::all_of(user->cups.begin(), user->cups.end(),
                                [](const Cup& c) { return c.power == Cup::NO_POWER; }));
    }
}

TEST_F(Sides, OneGoldenCupWhileBonusPicturesRemain) {
    for (int level = 1; level <= 15; ++level) {
        startLevel(level);
        const auto golden = std::count_if(ai->cups.begin(), ai->cups.end(), [](const Cup& c) {
            return c.cupType == Cup::CUP_VM_GOLDEN;
        });
        EXPECT_EQ(golden, 1);
        for (const Cup& c : ai->cups) {
            if (c.cupType == Cup::CUP_VM_GOLDEN) {
                EXPECT_EQ(c.power, Cup::NO_POWER);
            }
        }
    }
    t.rms.BONUS_CUP_COUNTER = 30;
    startLevel(3);
    EXPECT_TRUE(std::none_of(ai->cups.begin(), ai->cups.end(),
                             [](const Cup& c) { return c.cupType == Cup::CUP_VM_GOLDEN; }));
}

TEST_F(Sides, ABallOnTwoCupsSinksTheLowerIndexOnly) {
    clearPowers();
    // Pattern-independent: put cups 2 and 4 side by side under the ball.
    isolate(-1);
    ai->cups[4].setXY(600, 420);
    ai->cups[2].setXY(620, 420);
    throwAt(610, 415);
    EXPECT_TRUE(ai->cups[2].outSide);
    EXPECT_FALSE(ai->cups[4].outSide);
    EXPECT_EQ(user->numberOfCups, 5);
    EXPECT_EQ(world.state, MatchFields::STATE_AI_CURSOR_MOVE);
    EXPECT_EQ(ai->state, Actor::STATE_DRINK_BEER);
    EXPECT_TRUE(user->isAIDrinking);
    EXPECT_EQ(world.aitoxicityIncreases, 54);
    EXPECT_EQ(world.playerScores.toatalScore, 100);
    EXPECT_EQ(user->floatingScore, "+ 100");
    // The same place again: cup 2 is passed over, cup 4 sinks.
    throwAt(610, 415);
    EXPECT_TRUE(ai->cups[4].outSide);
}

TEST_F(Sides, PointsFollowTheStreakByZone) {
    struct Case {
        int level;
        std::vector<int> totals;  // after each dunk of one streak
    };
    const Case cases[] = {
        {2, {100, 300, 600, 1000, 1500, 2100}},
        {7, {100, 400, 900, 1600, 2500, 3600, 4900, 6400, 8100, 10000}},
        {12,
         {100, 300, 650, 1200, 2000, 3100, 4550, 6400, 8700, 11500, 14850, 18800, 23400, 28700,
          34750}},
    };
    for (const Case& c : cases) {
        world.playerScores = PlayerScores{};
        startLevel(c.level);
        clearPowers();
        for (std::size_t i = 0; i < c.totals.size(); ++i) {
            throwAtCup(static_cast<int>(i));
            EXPECT_EQ(world.playerScores.toatalScore, c.totals[i]) << "level " << c.level;
        }
        EXPECT_EQ(user->numberOfCups, 0);
        EXPECT_EQ(world.playerScores.strConsectiveScore, std::to_string(c.totals.size()));
    }
}

TEST_F(Sides, PowerUpsOfSunkCups) {
    clearPowers();
    ai->cups[0].power = Cup::POWER_SPIKED_UP;
    ai->cups[1].power = Cup::POWER_ONE_MORE_SHOT;
    ai->cups[2].power = Cup::POWER_SOBER_CUP;
    throwAtCup(0);
    EXPECT_EQ(world.aitoxicityIncreases, 12 + 2 * 54);  // no ordinary step
    EXPECT_TRUE(user->isPowerAnimation);
    throwAtCup(1);
    EXPECT_TRUE(user->isOneMoreShot);
    EXPECT_EQ(world.aitoxicityIncreases, 12 + 3 * 54);

    // Sober up before the opponent has sunk anything: nothing comes back.
    throwAtCup(2);
    EXPECT_FALSE(user->isOneMoreShot);  // the next judged throw clears it
    EXPECT_EQ(ai->numberOfCups, 6);

    // After two opponent dunks it restores the cup sunk last, once.
    startLevel(1);
    clearPowers();
    ai->cups[0].power = Cup::POWER_SOBER_CUP;
    ai->cups[1].power = Cup::POWER_SOBER_CUP;
    for (int target : {4, 2}) {
        user->cups[static_cast<std::size_t>(target)].outSide = true;
        ai->storeOppenetIndex = target;
        ++ai->noOfCupsDrunk;
        --ai->numberOfCups;
        world.usertoxicityIncreases += 54;
    }
    user->vectorCupIndex.clear();
    throwAtCup(0);
    EXPECT_FALSE(user->cups[2].outSide);
    EXPECT_TRUE(user->cups[4].outSide);
    EXPECT_EQ(user->vectorCupIndex, std::vector<int>{2});
    EXPECT_EQ(ai->numberOfCups, 5);
    EXPECT_EQ(world.usertoxicityIncreases, 54);
    throwAtCup(1);  // a second sober-up finds the cup standing
    EXPECT_EQ(ai->numberOfCups, 5);
    EXPECT_EQ(world.usertoxicityIncreases, 54);
}

TEST_F(Sides, GoldenCupRaisesAndSavesTheBonusCount) {
    clearPowers();
    ai->cups[3].cupType = Cup::CUP_VM_GOLDEN;
    isolate(3);
    throwAtCup(3);
    EXPECT_TRUE(user->isBonusCupDunked);
    EXPECT_EQ(t.rms.BONUS_CUP_COUNTER, 1);
    GameRMS reread(t.platform.files());
    reread.loadBonusCupCounter();
    EXPECT_EQ(reread.BONUS_CUP_COUNTER, 1);
}

TEST_F(Sides, MissesOffAndOnTheTable) {
    // On 1280x720 the table is y >= 380 and 451 <= x <= 869.
    struct Case {
        int x, y;
        bool bounces;
    };
    const Case cases[] = {{450, 500, false}, {451, 500, true},  {869, 500, true},
                          {870, 500, false}, {600, 379, false}, {600, 380, true}};
    for (const Case& c : cases) {
        startLevel(1);
        world.maxHeight = 200;
        world.maxRange = 0;
        for (Cup& cup : ai->cups) cup.setXY(0, 0);  // nothing to hit
        throwAt(c.x, c.y);
        EXPECT_EQ(user->ballHitTheTable, c.bounces) << c.x << "," << c.y;
        EXPECT_EQ(user->state, c.bounces ? Actor::STATE_THROW_BALL : Actor::STATE_WAIT);
        EXPECT_EQ(ai->state, c.bounces ? Actor::STATE_WAIT : Actor::STATE_CHANGE_TURN_TO_AI);
        EXPECT_EQ(world.playerScores.playerMissedDunkCtr, 1);
    }
    // The bounce flies 3/4 of the height and hands over past half its flight.
    Ball& b = user->getBall();
    EXPECT_EQ(b.angle, 90);
    const double half = b.totalTimeTravelFP / 2;
    user->cycle(static_cast<int>(half * 12));
    EXPECT_EQ(ai->state, Actor::STATE_WAIT);
    user->cycle(13);
    EXPECT_EQ(ai->state, Actor::STATE_CHANGE_TURN_TO_AI);
    EXPECT_EQ(user->state, Actor::STATE_WAIT);
}

TEST_F(Sides, TheThrowIsJudgedOnceJustPastThreeQuarters) {
    clearPowers();
    Ball& b = user->getBall();
    const Cup& target = ai->cups[0];
    b.startingXY(target.xPos, target.yPos);
    b.calculateVelocityAndAngle(400, 0);  // straight up and down on the cup
    b.ballThrow(true);
    // 36 ms short of three quarters is not judged; the frame that passes it is.
    const double quarterTicks = b.totalTimeTravelFP * 0.75;
    user->cycle(static_cast<int>(quarterTicks * 12) - 1);
    EXPECT_EQ(user->state, Actor::STATE_THROW_BALL);
    EXPECT_EQ(world.playerScores.playerMissedDunkCtr, 0);
    user->cycle(2);
    // At three quarters the ball is far above the cup: a miss on the table.
    EXPECT_EQ(world.playerScores.playerMissedDunkCtr, 1);
    EXPECT_FALSE(ai->cups[0].outSide);
}

TEST_F(Sides, StreakRecordIsSavedWhenAMissEndsIt) {
    clearPowers();
    throwAtCup(0);
    throwAtCup(1);
    EXPECT_EQ(t.rms.LONGEST_STREAK, 0);
    for (Cup& cup : ai->cups) cup.setXY(0, 0);
    throwAt(300, 100);  // off the table
    EXPECT_EQ(t.rms.LONGEST_STREAK, 2);
    EXPECT_EQ(world.playerScores.consectiveScore, 0);
    GameRMS reread(t.platform.files());
    reread.loadGameStats();
    EXPECT_EQ(reread.LONGEST_STREAK, 2);
}

TEST_F(Sides, MissSoundOnEveryOtherMiss) {
    for (Cup& cup : ai->cups) cup.setXY(0, 0);
    for (int miss = 0; miss < 5; ++miss) throwAt(300, 100);
    const auto played = t.platform.recordingSound().effectsPlayed();
    EXPECT_EQ(std::count(played.begin(), played.end(), std::string("sound/miss.mp3")), 3);
}

TEST_F(Sides, AutoClearSinksTheFirstStandingCup) {
    clearPowers();
    world.playerScores.playerMissedDunkCtr = 2;
    world.playerScores.consectiveScore = 2;
    ai->cups[0].outSide = true;
    user->disappearCupOnAutoClearancePower();
    EXPECT_TRUE(ai->cups[1].outSide);
    EXPECT_EQ(world.playerScores.playerMissedDunkCtr, 0);
    EXPECT_EQ(world.playerScores.toatalScore, 300);  // the third of the streak
    EXPECT_EQ(world.state, MatchFields::STATE_AI_CURSOR_MOVE);
    EXPECT_FALSE(user->isUseAutoClearancePower);

    for (Cup& cup : ai->cups) cup.outSide = true;
    world.state = MatchFields::STATE_CURSOR_MOVE;
    user->disappearCupOnAutoClearancePower();
    EXPECT_EQ(world.state, MatchFields::STATE_CURSOR_MOVE);
}

TEST_F(Sides, TargetsAndPatterns) {
    // A replay keeps the pattern and the pool.
    world.refillPatternPools();
    startLevel(1);
    const int first = user->pattern;
    EXPECT_EQ(world.vectorPatterns_Stage_One.size(), 4u);
    world.isReplay = true;
    startLevel(1);
    EXPECT_EQ(user->pattern, first);
    EXPECT_EQ(world.vectorPatterns_Stage_One.size(), 4u);
    world.isReplay = false;
    std::set<int> patterns{first};
    for (int level = 2; level <= 5; ++level) {
        startLevel(level);
        patterns.insert(user->pattern);
    }
    EXPECT_EQ(patterns.size(), 5u);
    startLevel(5);  // an empty pool gives pattern 0
    EXPECT_EQ(user->pattern, 0);

    // Aimed throws take every cup once, then repeat the last; misses reuse.
    startLevel(1);
    std::set<int> aimed;
    for (int i = 0; i < 6; ++i) aimed.insert(user->getRandomCupIndex());
    EXPECT_EQ(aimed.size(), 6u);
    const int last = user->cupIndex;
    EXPECT_EQ(user->getRandomCupIndex(), last);
    startLevel(1);
    const int target = user->getRandomCupIndex();
    ai->hitTheTable = true;
    EXPECT_EQ(user->getRandomCupIndex(), target);
    EXPECT_EQ(user->vectorCupIndex.size(), 5u);
}

TEST_F(Sides, AimOffsetsComeFromTheZoneAndPatternTable) {
    startLevel(1);
    user->pattern = 0;
    EXPECT_EQ(user->getRange(3), 12);
    EXPECT_EQ(user->getRange(5), -16);
    EXPECT_EQ(user->getRange(6), -1);
    user->pattern = 5;
    EXPECT_EQ(user->getRange(0), -1);
    // Zone 3 under pattern two, on each profile's own table.
    struct Case {
        Profile profile;
        int cup14, cup3;
    };
    for (const Case& k : {Case{Profile::P1280x720, -125, 85}, Case{Profile::P800x480, -45, 70},
                          Case{Profile::P1920x1080, -125, 125}}) {
        TestContext other(k.profile);
        FakeMatch match;
        match.gameLevel = Constants::BACK_STREET_LEVEL_ONE;
        Player side(other.ctx, match, match);
        side.pattern = Constants::PATTERN_TWO;
        EXPECT_EQ(side.getRange(14), k.cup14);
        EXPECT_EQ(side.getRange(3), k.cup3);
    }
}

}  // namespace

namespace {

// The opponent's turn as the match drives it: its delay, then a throw set up
// the way the match's AITurn sets it up.
struct OpponentTurn : Sides {
    void launch(bool aimed) {
        world.aiLogicArray = {aimed ? 1 : 0, 1};
        ai->calculateRandomBallHitTheTable();
        Ball& b = ai->getBall();
        b.init();
        b.setBallDiameter(27);
        b.startingXY(621, 155);
        ai->opponentIndex = user->getRandomCupIndex();
        ai->maxRangeX = user->getRange(ai->opponentIndex);
        ai->calculateVelocityAndAngle(5, ai->maxRangeX);
        b.ballThrow(true);
        ai->state = Actor::STATE_THROW_BALL;
        world.state = MatchFields::STATE_AI_PLAYING;
    }
    int flyUntilDone() {
        int frames = 0;
        while (ai->state == Actor::STATE_THROW_BALL && frames < 1000) {
            t.platform.advance(16);
            ai->cycle(16);
            ++frames;
        }
        return frames;
    }
    int soundCount(const char* file) {
        const auto played = t.platform.recordingSound().effectsPlayed();
        return static_cast<int>(std::count(played.begin(), played.end(), std::string(file)));
    }
};

TEST_F(OpponentTurn, ThrowsOnThe22ndFrameOfItsDelay) {
    ai->state = Actor::STATE_CHANGE_TURN_TO_AI;
    int frame = 0;
    while (world.aiTurns == 0 && frame < 100) {
        ai->cycle(16);
        ++frame;
        EXPECT_EQ(world.state, MatchFields::STATE_AI_CURSOR_MOVE);
    }
    EXPECT_EQ(frame, 22);
    EXPECT_EQ(ai->state, Actor::STATE_THROW_BALL);
}

TEST_F(OpponentTurn, ItDrinksWithOneBurpThenHandsAOneMoreShotBackOrThrows) {
    clearPowers();
    ai->cups[0].power = Cup::POWER_ONE_MORE_SHOT;
    isolate(0);
    throwAtCup(0);
    ASSERT_EQ(ai->state, Actor::STATE_DRINK_BEER);
    auto drink = [&](auto done) {
        for (int f = 0; f < 1000 && !done(); ++f) {
            t.platform.advance(16);
            ai->cycle(16);
        }
    };
    // One more shot: the player aims again while the opponent, its drink
    // over, stays in its drinking state with its character waiting.
    world.cursor->setXY(1, 2);
    drink([&] { return world.state == MatchFields::STATE_CURSOR_MOVE; });
    EXPECT_EQ(world.state, MatchFields::STATE_CURSOR_MOVE);
    EXPECT_EQ(world.cursor->minCursorX, 640);
    EXPECT_EQ(ai->state, Actor::STATE_DRINK_BEER);
    EXPECT_EQ(ai->spriteState(), AI1::STATE_SPRITE_AI_WAIT);
    EXPECT_EQ(soundCount("sound/burp.mp3"), 1);

    // The extra throw sinks a plain cup: a new drink, and then its turn.
    throwAtCup(1);
    ASSERT_EQ(ai->state, Actor::STATE_DRINK_BEER);
    drink([&] { return ai->state != Actor::STATE_DRINK_BEER; });
    EXPECT_EQ(ai->state, Actor::STATE_CHANGE_TURN_TO_AI);
    EXPECT_FALSE(user->isAIDrinking);
    EXPECT_EQ(ai->spriteState(), AI1::STATE_SPRITE_AI_THROW_BALL);
    EXPECT_EQ(soundCount("sound/burp.mp3"), 2);
}

TEST_F(OpponentTurn, PlannedMissBouncesOnceAndNeverSinks) {
    // Aim the rack's cup straight under the ball so that the fall crosses it.
    launch(false);
    for (Cup& c : user->cups) c.setXY(610, 300);
    EXPECT_TRUE(ai->hitTheTable);
    EXPECT_GE(ai->tableRangeY, 477);
    EXPECT_LE(ai->tableRangeY, 486);
    const auto poolBefore = user->vectorCupIndex;
    world.cursor->setXY(1, 2);
    flyUntilDone();
    EXPECT_EQ(soundCount("sound/AI_miss.mp3"), 1);
    EXPECT_TRUE(
        std::none_of(user->cups.begin(), user->cups.end(), [](const Cup& c) { return c.outSide; }));
    EXPECT_EQ(world.state, MatchFields::STATE_CURSOR_MOVE);
    EXPECT_EQ(user->state, Actor::STATE_THROW_BALL);
    EXPECT_EQ(world.userTurns, 1);
    EXPECT_EQ(user->vectorCupIndex.size(), poolBefore.size());
    // The player's aim starts over, the cursor back at its start.
    EXPECT_EQ(world.cursor->minCursorX, 640);
    EXPECT_EQ(world.cursor->minCursorY, 185);
    EXPECT_EQ(world.directionX, 453);
}

TEST_F(OpponentTurn, AimedThrowsSinkTheirTargetWithCheersThatChange) {
    for (int throwNo = 0; throwNo < 2; ++throwNo) {
        launch(true);
        // Stand the target cup where the ball falls.
        Cup& target = user->getCupAtIndex(ai->opponentIndex);
        target.setXY(ai->getBall().getXBall() - 20, 600);
        world.cursor->setXY(1, 2);
        flyUntilDone();
        EXPECT_TRUE(target.outSide);
        EXPECT_EQ(world.cursor->minCursorX, 640);
        EXPECT_EQ(world.cursor->minCursorY, 185);
        EXPECT_EQ(world.state, MatchFields::STATE_USER_PLAYING);
        EXPECT_EQ(user->state, Actor::STATE_DRINK_BEER);
    }
    EXPECT_EQ(soundCount("sound/AI_yipee.mp3"), 1);
    EXPECT_EQ(soundCount("sound/AI_oo.mp3"), 1);
    EXPECT_EQ(ai->numberOfCups, 4);
    EXPECT_EQ(world.usertoxicityIncreases, 108);
}

}  // namespace

namespace {

TEST_F(Sides, FloatingPointsComboBlinksAndTheRisingPowerUp) {
    clearPowers();
    ai->cups[1].power = Cup::POWER_ONE_MORE_SHOT;
    isolate(0);
    throwAtCup(0);  // a streak of 1: floating points only
    EXPECT_TRUE(user->isFloatingScoreAnimation);
    user->state = Actor::STATE_WAIT;
    for (int i = 0; i < 20; ++i) user->cycle(16);
    EXPECT_EQ(user->numberOfBlinking, 0);
    EXPECT_EQ(user->floatingScoreX, 320);  // 1 px per ms on the 1280-wide screens

    // The second dunk of the streak blinks the combo while its points float;
    // they go on from where the first text stood, so the screen is crossed
    // after 960 ms: three blinks of 150 ms. Its power-up picture rises 6 px
    // per 50 ms for a second.
    const Cup& second = ai->cups[1];
    throwAt(second.xPos + 5, second.yPos);
    const int startY = user->PowerAnimationY;
    EXPECT_EQ(startY, second.yPos - 130);
    user->state = Actor::STATE_WAIT;
    for (int ms = 0; ms < 1600; ms += 16) {
        t.platform.advance(16);
        user->cycle(16);
    }
    EXPECT_EQ(user->numberOfBlinking, 3);
    EXPECT_FALSE(user->isPowerAnimation);
    EXPECT_NEAR(startY - user->PowerAnimationY, 120, 6);
    // The text crossed the screen and stopped; it starts again at the left.
    EXPECT_FALSE(user->isFloatingScoreAnimation);
    EXPECT_EQ(user->floatingScoreX, 0);
}

}  // namespace

namespace {

TEST_F(Sides, TheCursorHoldsTheHandWhileThePlayerAimsAndRewindsItWhileTheOpponentActs) {
    Sprite1& hand = *user->userHandSprite;
    auto playDrink = [&] {
        hand.setState(Player::STATE_SPRITE_PLAYER_DRINK_BEER, true);
        for (int f = 0; f < 30; ++f) {
            t.platform.advance(16);
            hand.cycle(16);
        }
        ASSERT_GT(hand.getCurrentFrameIndex(), 0);
    };
    // Aiming: the still before-throw pose, whatever the hand did before.
    world.state = MatchFields::STATE_CURSOR_MOVE;
    playDrink();
    world.cursor->cycle(16);
    EXPECT_EQ(hand.getCurrentState(), Player::STATE_SPRITE_PLAYER_BEFORE_THROW_BALL);

    // The opponent's turn: rewound in its current state while the opponent
    // throws or drinks, the before-throw pose while it waits out its delay.
    world.state = MatchFields::STATE_AI_CURSOR_MOVE;
    for (int acting : {Actor::STATE_THROW_BALL, Actor::STATE_DRINK_BEER}) {
        ai->state = acting;
        playDrink();
        world.cursor->cycle(16);
        EXPECT_EQ(hand.getCurrentState(), Player::STATE_SPRITE_PLAYER_DRINK_BEER) << acting;
        EXPECT_EQ(hand.getCurrentFrameIndex(), 0) << acting;
    }
    ai->state = Actor::STATE_CHANGE_TURN_TO_AI;
    playDrink();
    world.cursor->cycle(16);
    EXPECT_EQ(hand.getCurrentState(), Player::STATE_SPRITE_PLAYER_BEFORE_THROW_BALL);
}

TEST_F(Sides, ASunkCupDrawsNothingAndTheGoldenCupDrawsInItsPlace) {
    const platform::Bitmap red(4, 4, 0xFFFF0000u);
    const platform::Bitmap gold(4, 4, 0xFFFFD700u);
    Cup& cup = ai->cups[0];
    cup.image = &red;
    cup.setXY(300, 200);
    const int boxW = cup.collissionWidth;
    auto drawn = [&] {
        t.graphics.clear();
        cup.renderer();
        return t.graphics.canvas().pixelAt(301, 201);
    };
    EXPECT_EQ(drawn(), 0xFFFF0000u);
    cup.makeItGoldenCup(&gold);
    EXPECT_EQ(drawn(), 0xFFFFD700u);
    EXPECT_EQ(cup.collissionWidth, boxW);
    EXPECT_EQ(cup.getX(), 300);
    cup.outSide = true;
    EXPECT_EQ(drawn(), 0u);
}

}  // namespace
