#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "CustomBox/DialogBoxWithIcon.h"
#include "CustomBox/MyDialogBox.h"
#include "database/GameRMS.h"
#include "game/match/AimingBars.h"
#include "game/match/InGameButtons.h"
#include "game/match/LoadingScreen.h"
#include "game/match/LoseScreen.h"
#include "game/match/MatchHud.h"
#include "game/match/ResultScreen.h"
#include "game/match/RewardScreens.h"
#include "game/match/TutorialScreen.h"
#include "game/match/ZoneIntroScreen.h"
#include "locale/UIMessageCodes.h"
#include "match/MatchFixture.h"
#include "tools/Sprite1.h"

namespace {

struct Flow : ::testing::Test {
    MatchRun run;
    Gameworld& w = run.world;
    const Constants& c = run.t.constants;

    // Starts `level` the way Next does and runs its loading screen out.
    void playLevel(int level) {
        w.gameLevel = level;
        w.isReplay = level == 1 || level == 6 || level == 11;  // no intro
        w.init();
        run.host.lastSaved = run.t.platform.currentTimeMillis();
        ASSERT_TRUE(run.runUntil([&] { return w.state == MatchFields::STATE_CURSOR_MOVE; }));
        w.isReplay = false;
    }
    // Every opponent cup sunk; the win comes 1500 ms after the last dunk.
    void clearOpponentRack() {
        for (Cup& cup : w.ai()->cups) cup.outSide = true;
        w.user()->numberOfCups = 0;
        w.timeStateChanged = run.t.platform.currentTimeMillis();
        w.state = MatchFields::STATE_AI_CURSOR_MOVE;
    }
    void tapAt(double x, double y) { run.tap(static_cast<int>(x), static_cast<int>(y)); }
};

TEST_F(Flow, AimingTurnsTheMarkersIntoAThrow) {
    playLevel(2);
    struct Case {
        int directionX, velocityY, range, height;
    };
    // 1280x720: centre line 640, zero line 430.
    const Case cases[] = {
        {500, 230, -140, 200}, {500, 420, -140, 10}, {500, 431, -140, 40}, {640, 170, 0, 260}};
    for (const Case& k : cases) {
        w.state = MatchFields::STATE_VELOCITY_BAR;
        w.directionX = k.directionX;
        w.velocityY = k.velocityY;
        w.user()->state = Actor::STATE_WAIT;
        tapAt(c.CANVAS_WIDTH / 2, c.CANVAS_HEIGHT / 2);
        EXPECT_EQ(w.maxRange, k.range);
        EXPECT_EQ(w.maxHeight, k.height);
        EXPECT_EQ(w.state, MatchFields::STATE_USER_PLAYING);
        EXPECT_EQ(w.user()->state, Actor::STATE_THROW_BALL);
        EXPECT_EQ(w.directionX, static_cast<int>(c.DIRECTION_BAR_X));
        Ball expected(BallTuning{12, 31, 27});
        expected.calculateVelocityAndAngle(k.height, 2 * k.range);
        EXPECT_EQ(w.user()->getBall().angle, expected.angle);
        EXPECT_TRUE(w.user()->getBall().throwBall);
    }
}

TEST_F(Flow, TapsOutsideTheCanvasOrOnThePauseButtonAreNoTaps) {
    playLevel(2);
    tapAt(0, 300);
    tapAt(300, c.CANVAS_HEIGHT);
    EXPECT_EQ(w.state, MatchFields::STATE_CURSOR_MOVE);
    MenuItem* pause = w.pauseButton().button();
    ASSERT_NE(pause, nullptr);
    run.tapButton(pause);  // pressed and released on it: pauses, no tap
    EXPECT_EQ(run.host.pauses, 1);
    EXPECT_EQ(w.state, MatchFields::STATE_CURSOR_MOVE);
    // A release on it without a press there does not pause.
    w.pointerReleased(pause->getX(), pause->getY());
    EXPECT_EQ(run.host.pauses, 1);
    EXPECT_EQ(w.state, MatchFields::STATE_CURSOR_MOVE);
}

TEST_F(Flow, TheDirectionMarkerSweepsAndTurns) {
    playLevel(2);
    const int left = static_cast<int>(c.DIRECTION_BAR_X);
    EXPECT_EQ(w.directionX, left);
    run.frame(16);
    EXPECT_EQ(w.directionX, left + 8);  // 0.5 px per ms
    const int barW = w.bars().barWidth();
    w.directionX = left + barW - 22;
    run.frame(16);
    EXPECT_EQ(w.directionX, left + barW - 20);
    EXPECT_TRUE(w.rightDirection);
    w.directionX = left + 24;
    run.frame(16);
    EXPECT_EQ(w.directionX, left + 10);
    EXPECT_FALSE(w.rightDirection);
}

TEST_F(Flow, ThePowerMarkerSweepsAndTurnsTenPixelsFromEitherEnd) {
    playLevel(2);
    tapAt(c.CANVAS_WIDTH / 2, c.CANVAS_HEIGHT / 2);  // the first tap
    ASSERT_EQ(w.state, MatchFields::STATE_VELOCITY_BAR);
    const int top = static_cast<int>(c.VELOCITY_BAR_Y);
    EXPECT_EQ(w.velocityY, top);
    const int step = static_cast<int>(16 * c.SPEED_VELOCITY_BAR);
    run.frame(16);
    EXPECT_EQ(w.velocityY, top + step);
    const int fillH = w.bars().fillHeight();
    w.velocityY = top + fillH - 12;
    run.frame(16);
    EXPECT_EQ(w.velocityY, top + fillH - 10);
    EXPECT_TRUE(w.upVelocity);
    w.velocityY = top + 12;
    run.frame(16);
    EXPECT_EQ(w.velocityY, top + 10);
    EXPECT_FALSE(w.upVelocity);
    w.velocityY = top + fillH + 1;  // off its bar: it stands still
    run.frame(16);
    EXPECT_EQ(w.velocityY, top + fillH + 1);
}

// While the power bar runs it is drawn over the aim bar: laid across it, its
// own picture shows where the two meet.
TEST(PlayScreen, ThePowerBarIsDrawnOverTheAimBar) {
    const Profile p = Profile::P1280x720;
    const auto folder = withPictures(freshTestFolder("bars"), p);
    const BarSizes bars = barSizesFor(p);
    const auto res1 = folder / "storage" / "Res1";
    constexpr uint32_t kAimRed = 0xFFFF0000u;
    constexpr uint32_t kPowerBlue = 0xFF0000FFu;
    platform::Bitmap(bars.directionWidth, bars.directionHeight, kAimRed)
        .savePng((res1 / "direction_bar.png").string().c_str());
    platform::Bitmap(bars.powerWidth, bars.powerHeight, kPowerBlue)
        .savePng((res1 / "velocity_bar.png").string().c_str());
    MatchRun run(p, 1, folder);
    Gameworld& w = run.world;
    w.gameLevel = 2;
    w.init();
    ASSERT_TRUE(run.runUntil([&] { return w.state == MatchFields::STATE_CURSOR_MOVE; }));
    run.tap(640, 360);  // the first tap starts the power bar
    ASSERT_EQ(w.state, MatchFields::STATE_VELOCITY_BAR);

    Constants& c = run.t.constants;
    c.VELOCITY_BAR_X = c.DIRECTION_BAR_X + 100;
    c.VELOCITY_BAR_Y = c.DIRECTION_BAR_Y - 100;
    // Both markers well away from the point looked at.
    w.directionX = static_cast<int>(c.DIRECTION_BAR_X);
    w.velocityY = static_cast<int>(c.VELOCITY_BAR_Y);
    run.t.graphics.clear();
    w.renderer();
    const platform::Bitmap& canvas = run.t.graphics.canvas();
    const int x = static_cast<int>(c.VELOCITY_BAR_X) + 30;
    const int y = static_cast<int>(c.DIRECTION_BAR_Y) + 30;
    EXPECT_EQ(canvas.pixelAt(x, y), kPowerBlue);
    // Beside the power bar the aim bar shows.
    EXPECT_EQ(canvas.pixelAt(x - 60, y), kAimRed);
}

TEST_F(Flow, TheClockTicksAtOnceAfterLoadingAndRunsOut) {
    playLevel(5);
    // The frame that ends the loading screen already counts the first
    // second: the reference dates from before it.
    EXPECT_EQ(w.timeLeft, 49);
    EXPECT_EQ(w.timeDisplay, "49");
    w.user()->state = Actor::STATE_WAIT;
    // A second goes once more than 1000 ms have passed, not at 1000.
    run.host.lastSaved = run.t.platform.currentTimeMillis();
    run.frame(1000);
    EXPECT_EQ(w.timeLeft, 49);
    run.frame(1);
    EXPECT_EQ(w.timeLeft, 48);
    EXPECT_EQ(run.host.lastSaved, run.t.platform.currentTimeMillis());
    w.timeLeft = 10;
    w.aitoxicityIncreases = 100;
    run.frames(70);
    EXPECT_EQ(w.timeDisplay, "09");
    run.runUntil([&] { return w.state == MatchFields::STATE_LOSE; }, 20000);
    EXPECT_EQ(w.state, MatchFields::STATE_LOSE);
    EXPECT_EQ(w.timeLeft, 0);
    EXPECT_EQ(w.aitoxicityIncreases, 0);
    EXPECT_NE(w.lose().spriteTimeUp(), nullptr);
    GameRMS saved(run.t.platform.files());
    saved.loadGameStats();
    EXPECT_EQ(saved.GAME_PLAY_TIME, 50);
}

TEST_F(Flow, AWinComesOnly1500MsAfterTheLastDunkAndTheClockCanStillWin) {
    playLevel(2);
    clearOpponentRack();
    run.frames(90);  // 1440 ms
    EXPECT_EQ(w.state, MatchFields::STATE_AI_CURSOR_MOVE);
    run.frames(5);
    EXPECT_EQ(w.state, MatchFields::STATE_LEVEL_OVER);

    playLevel(3);
    w.timeLeft = 1;
    clearOpponentRack();
    run.runUntil([&] { return w.state != MatchFields::STATE_AI_CURSOR_MOVE; });
    EXPECT_EQ(w.state, MatchFields::STATE_LOSE);  // the clock ran out first
}

TEST_F(Flow, AFullMeterWinsWithCupsStanding) {
    playLevel(2);
    w.aitoxicityIncreases = 325;
    w.timeStateChanged = run.t.platform.currentTimeMillis();
    for (Cup& cup : w.user()->cups) cup.outSide = true;
    w.ai()->numberOfCups = 0;  // while the meter is full, an empty rack does not lose
    w.playerScores.toatalScore = 300;
    run.frames(100);
    EXPECT_EQ(w.state, MatchFields::STATE_LEVEL_OVER);
    GameRMS saved(run.t.platform.files());
    saved.loadGameStats();
    saved.loadZone();
    EXPECT_EQ(saved.GAME_PLAY_TIME, w.levelTime);
    EXPECT_EQ(saved.ZONE_ONE_SCORE, 300 + w.timeBonusScore);
}

TEST_F(Flow, TimeBonusesCountInTheLevelTimeAndTheBonus) {
    playLevel(5);
    w.timeLeft = 50;
    for (int press = 0; press < 3; ++press)
        w.powers().onFire(Gameworld::ITEM_IN_GAME_TIMEBONUS_POWER);
    EXPECT_EQ(w.timeLeft, 80);
    EXPECT_TRUE(w.isTimebonusApplied);
    // The 1500 ms to the win take one more second off.
    w.timeLeft = 21;
    run.host.lastSaved = run.t.platform.currentTimeMillis();
    w.playerScores.toatalScore = 600;
    clearOpponentRack();
    run.runUntil([&] { return w.state != MatchFields::STATE_AI_CURSOR_MOVE; });
    EXPECT_EQ(w.levelTime, 60);
    EXPECT_EQ(w.timeBonusScore, 2000);
    EXPECT_EQ(w.strDisplayScore, "600");
    EXPECT_EQ(w.strTotalScore, "2600");
    // Outside aiming the button does nothing.
    w.powers().onFire(Gameworld::ITEM_IN_GAME_TIMEBONUS_POWER);
    EXPECT_EQ(w.timeLeft, 20);
}

TEST_F(Flow, WinningTheFifthLevelUnlocksAPictureAndTheNextZone) {
    playLevel(5);
    clearOpponentRack();
    run.runUntil([&] { return w.state != MatchFields::STATE_AI_CURSOR_MOVE; });
    EXPECT_EQ(w.state, MatchFields::STATE_ADD);
    EXPECT_TRUE(run.t.ctx.iconBox.isPopUpGenerated());  // the first-unlock alert
    GameRMS saved(run.t.platform.files());
    saved.loadZone();
    saved.loadZoneCounter();
    EXPECT_EQ(saved.ZONE1_COUNTER, 1);
    EXPECT_EQ(saved.ZONE_UNLOCK, 2);
    run.tap(10, 10);  // closes the alert
    run.frame();
    EXPECT_EQ(w.state, MatchFields::STATE_ADD);
    run.tap(10, 10);
    EXPECT_EQ(w.state, MatchFields::STATE_LEVEL_OVER);
    // Fifth level: Replay left, Menu in the middle, Next right.
    EXPECT_EQ(w.result().maxStatsMenu, 3);
    EXPECT_EQ(w.result().replayButton()->getX(), static_cast<int>(c.STATS_LIST_X));
    EXPECT_EQ(w.result().menuButton()->getX(), static_cast<int>(c.STATS_REPLAY_X));
    EXPECT_EQ(w.result().nextButton()->getX(), static_cast<int>(c.STATS_NEXT_X));
    // Next goes on to the second zone's intro.
    run.host.fromGameMenu = false;
    run.tapButton(w.result().nextButton());
    EXPECT_EQ(w.gameLevel, 6);
    EXPECT_EQ(w.state, MatchFields::STATE_MANAGER);
}

TEST_F(Flow, NextAsksForARatingOnTheFourthLevelAndRequestsTwoInterstitials) {
    playLevel(3);
    clearOpponentRack();
    run.runUntil([&] { return w.state == MatchFields::STATE_LEVEL_OVER; });
    const int adsBefore = run.host.ads;
    run.tapButton(w.result().nextButton());
    EXPECT_EQ(run.host.ads - adsBefore, 2);
    EXPECT_EQ(w.gameLevel, 4);
    EXPECT_EQ(w.state, MatchFields::STATE_LOADING);
    EXPECT_EQ(w.loading().strFilling.substr(w.loading().strFilling.size() - 4), "4...");

    run.runUntil([&] { return w.state == MatchFields::STATE_CURSOR_MOVE; });
    clearOpponentRack();
    run.runUntil([&] { return w.state == MatchFields::STATE_LEVEL_OVER; });
    run.tapButton(w.result().nextButton());
    EXPECT_EQ(w.state, MatchFields::STATE_RATE_US);
    ASSERT_TRUE(run.t.ctx.dialogBox.isPopUpGenerated());
    run.t.ctx.dialogBox.NO = true;  // as the No button answers
    run.frame();
    EXPECT_EQ(w.gameLevel, 5);
    EXPECT_TRUE(run.t.rms.isRateUs);
}

TEST_F(Flow, LosingTheRackAndReplaying) {
    playLevel(7);
    const int pattern = w.user()->pattern;
    const auto poolBefore = w.vectorPatterns_Stage_Two;
    for (Cup& cup : w.user()->cups) cup.outSide = true;
    w.ai()->numberOfCups = 0;
    w.usertoxicityIncreases = 96;
    run.frame();
    EXPECT_EQ(w.state, MatchFields::STATE_LOSE);
    EXPECT_NE(w.lose().spriteGameOver(), nullptr);
    EXPECT_EQ(w.ai()->state, Actor::STATE_CHANGE_TURN_TO_AI);
    EXPECT_EQ(w.usertoxicityIncreases, 96);  // the meters stay as they are
    GameRMS saved(run.t.platform.files());
    saved.loadGameStats();
    EXPECT_EQ(saved.GAME_PLAY_TIME, w.levelTime);
    EXPECT_GT(saved.GAME_PLAY_TIME, 0);

    // The picture slides down, the animation plays, a tip always follows.
    run.runUntil([&] { return run.boxOpen(); }, 1000);
    EXPECT_TRUE(run.t.ctx.iconBox.isPopUpGenerated());
    EXPECT_GE(w.lose().loseY, static_cast<int>(c.LOSE_IMG_MAX_Y));
    run.tap(5, 5);
    run.frame();

    w.pointerPressed(static_cast<int>(c.PAUSE_X), 0);  // Replay stands at the bottom left
    w.onFire(nullptr, 1);
    EXPECT_EQ(w.state, MatchFields::STATE_LOADING);
    EXPECT_EQ(w.gameLevel, 7);
    EXPECT_EQ(w.user()->pattern, pattern);
    EXPECT_EQ(w.vectorPatterns_Stage_Two, poolBefore);
    EXPECT_EQ(w.timeLeft, 85);
    EXPECT_EQ(w.usertoxicityIncreases, 0);
}

TEST_F(Flow, TheLoseMenuLeavesForZoneSelection) {
    playLevel(2);
    w.ai()->numberOfCups = 0;
    run.frame();
    ASSERT_EQ(w.state, MatchFields::STATE_LOSE);
    w.vectorPatterns_Stage_One.clear();
    w.onFire(nullptr, 0);
    EXPECT_EQ(run.host.zoneSelections, 1);
    EXPECT_EQ(run.t.canvas.canvasState, c.CANVAS_STATE_IN_MENU);
    EXPECT_EQ(w.vectorPatterns_Stage_One.size(), 5u);
}

TEST_F(Flow, ASlowFrameStopsTheLosePictureWhereItIsStillDrawn) {
    playLevel(2);
    w.ai()->numberOfCups = 0;
    run.frame();
    w.lose().loseY = static_cast<int>(c.LOSE_IMG_MAX_Y) - 2;
    w.lose().cycle(110);  // 55 px in one step
    EXPECT_EQ(w.lose().loseY, static_cast<int>(c.LOSE_IMG_MIN_Y));
}

TEST_F(Flow, TheWatchFadesByItsPhases) {
    playLevel(2);  // a limit of 70 s
    MatchHud& hud = w.hud();
    hud.gameTimerCycle();  // 70 s, after the first tick 69
    w.timeLeft = 70;
    hud.initTimerCircle();
    hud.gameTimerCycle();
    EXPECT_DOUBLE_EQ(hud.greenAlpha, 1.1);
    for (int t = 69; t >= 64; --t) {
        w.timeLeft = t;
        hud.gameTimerCycle();
    }
    EXPECT_LT(hud.greenAlpha, 1);
    EXPECT_NEAR(hud.greenAlpha, 0.961, 0.001);
}

TEST(WatchFade, TransparentPixelsStayTransparent) {
    platform::Bitmap picture(3, 1, 0);
    picture.pixels()[1] = 0x80808080u;  // half-transparent grey, premultiplied
    fadeAlpha(picture, {0, 0, 3, 1}, 1.1, 100);
    EXPECT_EQ(picture.pixels()[0], 0u);
    EXPECT_EQ(picture.pixels()[1] >> 24, static_cast<uint32_t>(std::min(255.0, 128 * 1.1 + 100)));
}

TEST_F(Flow, SchedulesFollowTheirRows) {
    struct Case {
        int level;
        std::set<std::vector<int>> variants;
    };
    const Case cases[] = {
        {2, {{1, 0}, {1, 0, 0}, {1, 0, 0, 0}}},
        {6, {{1, 1, 0}, {1, 1, 1, 0, 0}, {1, 1, 1, 1, 0, 0, 0}}},
        {8, {{1, 0}}},
        {11, {{1, 0}, {1, 1, 0}, {1, 1, 1, 0}}},
        {14, {{1, 1, 1, 1}}},
    };
    for (const Case& k : cases) {
        std::set<std::vector<int>> seen;
        for (int draw = 0; draw < 60; ++draw) {
            w.initAILogicArray(k.level);
            seen.insert(std::vector<int>(w.aiLogicArray.begin(), w.aiLogicArray.end()));
        }
        EXPECT_EQ(seen, k.variants) << "level " << k.level;
    }
}

}  // namespace

namespace {

TEST_F(Flow, TheStreakRecordIsKeptWhenALevelIsWonOrQuit) {
    playLevel(2);
    w.playerScores.consectiveScore = 4;
    clearOpponentRack();
    run.runUntil([&] { return w.state == MatchFields::STATE_LEVEL_OVER; });
    EXPECT_EQ(run.t.rms.LONGEST_STREAK, 4);
    playLevel(3);
    w.playerScores.consectiveScore = 6;
    w.destroy();  // the pause menu's quit
    GameRMS saved(run.t.platform.files());
    saved.loadGameStats();
    EXPECT_EQ(saved.LONGEST_STREAK, 6);
}

TEST_F(Flow, TheIntroShowsTheModelTheZoneUnlocksNext) {
    struct Case {
        int level, zone1, zone3, model, slot;
    };
    const Case cases[] = {
        {1, 3, 0, 3, 0}, {1, 10, 0, 9, 0}, {6, 0, 0, 0, 1}, {11, 0, 7, 2, 3}, {11, 0, 30, 9, 2}};
    for (const Case& k : cases) {
        run.t.rms.ZONE1_COUNTER = k.zone1;
        run.t.rms.ZONE3_COUNTER = k.zone3;
        run.t.rms.saveZoneCounter();
        run.startZone(k.level);
        EXPECT_EQ(w.state, MatchFields::STATE_MANAGER);
        EXPECT_EQ(w.intro().modelIndex, k.model) << "level " << k.level;
        EXPECT_EQ(w.intro().quibImgPos, k.slot) << "level " << k.level;
    }
}

// The box settles exactly on its final y whatever the frame length; a long
// frame used to carry it up to a whole step past it, cutting off the photo.
TEST(ZoneIntro, TheBoxComesToRestOnItsFinalY) {
    struct Case {
        Profile profile;
        int finalY;
    };
    const Case cases[] = {{Profile::P1280x752, 13},   {Profile::P1280x720, -35},
                          {Profile::P1280x800, 13},   {Profile::P960x540, -35},
                          {Profile::P1024x552, 13},   {Profile::P800x480, -15},
                          {Profile::P1920x1080, -60}, {Profile::P1024x600, -35}};
    for (const Case& k : cases) {
        MatchRun run(k.profile);
        const ZoneIntroScreen& intro = run.world.intro();
        for (const int ms : {16, 33, run.t.constants.DELTAMS_GAMEPLAY}) {
            run.startZone(1);
            // The highest point of the rise, which ends the slide.
            int highest = std::numeric_limits<int>::max();
            for (int i = 0; i < 1000 && !intro.showManagerPlayTab; ++i) {
                run.frame(ms);
                if (intro.movePlayerIntroboxUp) highest = std::min(highest, intro.playerIntroBoxY);
            }
            EXPECT_TRUE(intro.showManagerPlayTab);
            EXPECT_EQ(intro.playerIntroBoxY, k.finalY) << k.finalY << " at " << ms << " ms";
            EXPECT_EQ(highest, k.finalY) << k.finalY << " at " << ms << " ms";
        }
    }
}

TEST_F(Flow, TheTutorialsTickIsSavedAndItsPagesEndInLoading) {
    run.startZone(1);
    ASSERT_TRUE(run.runUntil([&] { return w.intro().showManagerPlayTab; }));
    run.tapButton(w.intro().playTab());
    ASSERT_EQ(w.state, MatchFields::STATE_GAME_TUTORIAL);
    tapAt(c.GAME_TUTORIAL_ARROW_BOX_X + 1, c.GAME_TUTORIAL_ARROW_BOX_Y + 1);
    EXPECT_EQ(w.tutorial().gameTutorialIndex, 0);
    GameRMS saved(run.t.platform.files());
    saved.loadZoneCounter();
    EXPECT_FALSE(saved.isShowGameTutorialScreen);
    for (int page = 0; page < 3; ++page) tapAt(c.CANVAS_HALF_WIDTH, 300);
    EXPECT_EQ(w.state, MatchFields::STATE_LOADING);
    // The next zone-1 start goes straight to loading.
    run.startZone(1);
    ASSERT_TRUE(run.runUntil([&] { return w.intro().showManagerPlayTab; }));
    run.tapButton(w.intro().playTab());
    EXPECT_EQ(w.state, MatchFields::STATE_LOADING);
}

TEST_F(Flow, TheLastLevelsResultHasNoNext) {
    playLevel(15);
    clearOpponentRack();
    run.runUntil([&] { return w.state != MatchFields::STATE_AI_CURSOR_MOVE; });
    ASSERT_EQ(w.state, MatchFields::STATE_ADD);
    while (run.boxOpen()) {
        run.tap(3, 3);
        run.frame();
    }
    run.tap(3, 3);
    ASSERT_EQ(w.state, MatchFields::STATE_LEVEL_OVER);
    const auto shown = w.result().shownButtons();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->getX(), static_cast<int>(c.STATS_NEXT_X));  // Menu at the right
    EXPECT_EQ(shown[1]->getX(), static_cast<int>(c.STATS_LIST_X));  // Replay at the left
    // Replay restarts the zone at its first level, on its intro.
    run.tapButton(w.result().replayButton());
    EXPECT_EQ(w.gameLevel, 11);
    EXPECT_EQ(w.state, MatchFields::STATE_MANAGER);
    EXPECT_EQ(w.vectorPatterns_Stage_Three.size(), 4u);
}

// The result panel and the zone-complete picture are centred on the canvas
// bitmap, like the buttons and rows laid over them: on the sets with a
// status bar the design space's middle lies lower, and the panel would
// stand half a status bar too low, its button row off its bottom band.
TEST(ResultScreen, ThePanelAndTheZoneCompletePictureAreCentredOnTheScreen) {
    constexpr uint32_t PANEL = 0xFF2050C0u;
    constexpr uint32_t TITLE = 0xFFC05020u;
    constexpr int PANEL_W = 600, PANEL_H = 400, TITLE_H = 100;
    for (Profile p :
         {Profile::P1280x752, Profile::P1024x552, Profile::P1280x720, Profile::P1920x1080}) {
        SCOPED_TRACE(static_cast<int>(p));
        const int titleW = static_cast<int>(makeConstants(p, 1, 1).CANVAS_WIDTH) - 40;
        for (int level : {4, 5}) {
            SCOPED_TRACE(level);
            const auto folder = withPictures(freshTestFolder("result"), p);
            const auto res1 = folder / "storage" / "Res1";
            platform::Bitmap(PANEL_W, PANEL_H, PANEL)
                .savePng((res1 / "stats.png").string().c_str());
            platform::Bitmap(titleW, TITLE_H, TITLE)
                .savePng((res1 / "stats_5_english.png").string().c_str());
            MatchRun run(p, 1, folder);
            Gameworld& w = run.world;
            const Constants& c = run.t.constants;
            w.gameLevel = level;
            w.isReplay = true;  // no intro
            w.init();
            run.host.lastSaved = run.t.platform.currentTimeMillis();
            ASSERT_TRUE(run.runUntil([&] { return w.state == MatchFields::STATE_CURSOR_MOVE; }));
            for (Cup& cup : w.ai()->cups) cup.outSide = true;
            w.user()->numberOfCups = 0;
            w.timeStateChanged = run.t.platform.currentTimeMillis();
            w.state = MatchFields::STATE_AI_CURSOR_MOVE;
            ASSERT_TRUE(run.runUntil([&] { return w.state != MatchFields::STATE_AI_CURSOR_MOVE; }));
            for (int i = 0; i < 10 && w.state != MatchFields::STATE_LEVEL_OVER; ++i) {
                run.tap(3, 3);  // through the alerts and the won picture
                run.frame();
            }
            ASSERT_EQ(w.state, MatchFields::STATE_LEVEL_OVER);
            run.frame();
            const platform::Bitmap& canvas = run.t.graphics.canvas();
            auto at = [&](int x, int y) { return canvas.pixels()[y * canvas.width() + x]; };
            // A picture of height h drawn from canvas row `top` in column x.
            auto spans = [&](uint32_t colour, int x, int top, int h) {
                return at(x, top - 1) != colour && at(x, top) == colour &&
                       at(x, top + h - 1) == colour && at(x, top + h) != colour;
            };
            if (level == 5) {
                EXPECT_TRUE(
                    spans(TITLE, c.MIDLET_WIDTH - 22, (c.MIDLET_HEIGHT - TITLE_H) / 2, TITLE_H));
                continue;
            }
            const int panelTop = (c.MIDLET_HEIGHT - PANEL_H) / 2;
            EXPECT_TRUE(spans(PANEL, (c.MIDLET_WIDTH - PANEL_W) / 2 + 2, panelTop, PANEL_H));
            // The button row's centre line lies 14 px (25 on 1920x1080)
            // above the panel's bottom edge, as drawn.
            const MenuItem* next = w.result().nextButton();
            const double drawnCentre = next->getY() - c.STATUS_BAR_ADJ_Y + next->getHeight() / 2.0;
            EXPECT_NEAR(panelTop + PANEL_H - drawnCentre, p == Profile::P1920x1080 ? 25 : 14, 1);
        }
    }
}

}  // namespace

namespace {

TEST_F(Flow, TurnBannersBlinkOnASharedCount) {
    playLevel(2);
    w.numberBlinking = 0;
    w.isBlink = false;
    w.fluff = 0;
    run.frames(100);  // 1.6 s of aiming: 250 ms phases
    EXPECT_EQ(w.numberBlinking, 3);
    // The opponent's turn goes on counting in 150 ms phases; only its throw
    // starts the count again.
    w.state = MatchFields::STATE_AI_CURSOR_MOVE;
    w.ai()->state = Actor::STATE_WAIT;
    run.frames(20);
    EXPECT_EQ(w.numberBlinking, 4);
    w.AITurn();
    EXPECT_EQ(w.numberBlinking, 0);
    EXPECT_EQ(w.state, MatchFields::STATE_AI_PLAYING);
}

}  // namespace

namespace {

TEST_F(Flow, YesToTheRatingIsSavedAndNeverAskedAgain) {
    playLevel(8);
    clearOpponentRack();
    run.runUntil([&] { return w.state == MatchFields::STATE_LEVEL_OVER; });
    run.tapButton(w.result().nextButton());
    ASSERT_EQ(w.state, MatchFields::STATE_RATE_US);
    run.t.ctx.dialogBox.YES = true;
    run.frame();
    EXPECT_EQ(w.gameLevel, 9);
    EXPECT_EQ(run.host.ratings, 1);
    EXPECT_FALSE(run.t.ctx.dialogBox.isPopUpGenerated());
    GameRMS saved(run.t.platform.files());
    saved.isRateUs = true;
    saved.loadrateUs();
    EXPECT_FALSE(saved.isRateUs);

    playLevel(12);
    clearOpponentRack();
    run.runUntil([&] { return w.state == MatchFields::STATE_LEVEL_OVER; });
    run.tapButton(w.result().nextButton());
    EXPECT_EQ(w.gameLevel, 13);
}

}  // namespace

namespace {

TEST(PictureLookup, ZoneWinsPickTheirModelsPictures) {
    struct Case {
        int level, counter, index;
    };
    const Case cases[] = {
        {5, 1, 0},  {5, 10, 45}, {10, 1, 1},  {10, 4, 16},  {15, 1, 2},
        {15, 3, 4}, {15, 4, 7},  {15, 7, 12}, {15, 30, 49}, {5, 0, -1},  // no picture won yet
        {3, 2, -1},                                                      // not a fifth level
    };
    for (const Case& k : cases) {
        EXPECT_EQ(RewardScreens::latestPictureIndex(k.level, k.counter), k.index)
            << "level " << k.level << ", counter " << k.counter;
    }
}

// What a fifth-level win brings, by the zone's counter before it.
TEST_F(Flow, FifthLevelWinsByTheZonesCount) {
    struct Case {
        int level, counter;
        int state;                // the screen that follows the win
        bool firstUnlockAlert;    // the box with a picture
        bool hallOfFameComplete;  // the plain box
    };
    const Case cases[] = {
        {5, 0, MatchFields::STATE_ADD, true, false},
        {5, 2, MatchFields::STATE_ADD, true, false},
        {5, 3, MatchFields::STATE_ADD, false, false},          // the fourth picture comes quietly
        {5, 10, MatchFields::STATE_LEVEL_OVER, false, false},  // zone 1 has given all
        {15, 29, MatchFields::STATE_ADD, false, true},
    };
    for (const Case& k : cases) {
        GameRMS& rms = run.t.rms;
        rms.ZONE1_COUNTER = rms.ZONE2_COUNTER = 10;
        (k.level == 5 ? rms.ZONE1_COUNTER : rms.ZONE3_COUNTER) = k.counter;
        playLevel(k.level);
        clearOpponentRack();
        run.runUntil([&] { return w.state != MatchFields::STATE_AI_CURSOR_MOVE; });
        const std::string label =
            "level " + std::to_string(k.level) + ", counter " + std::to_string(k.counter);
        EXPECT_EQ(w.state, k.state) << label;
        EXPECT_EQ(run.t.ctx.iconBox.isPopUpGenerated(), k.firstUnlockAlert) << label;
        const MyDialogBox& plain = run.t.ctx.dialogBox;
        EXPECT_EQ(
            plain.isPopUpGenerated() && plain.textIs(UIMessageCodes::CONGRATULATION_HOF_ALERT_MSG),
            k.hallOfFameComplete)
            << label;
        run.t.ctx.iconBox.setPopUpGenereted(false);
        run.t.ctx.dialogBox.setPopUpGenereted(false);
    }
}

// The warning that the picture just won will not show in the Hall of Fame
// until the model's earlier picture is won.
TEST_F(Flow, APictureWhosePredecessorIsLockedIsWarnedOf) {
    struct Case {
        int level, zone1, zone2, zone3;
        bool warned;
    };
    const Case cases[] = {
        {10, 1, 2, 0, true},                         // the second model's first picture is not won
        {10, 2, 2, 0, false}, {15, 2, 1, 4, true},   // model 1's third picture before its second
        {15, 2, 2, 4, false}, {15, 1, 1, 3, false},  // model 0's own pictures in order
        {10, 1, 1, 6, false},                        // zone-3 gaps count on level 15 only
    };
    for (const Case& k : cases) {
        GameRMS& rms = run.t.rms;
        rms.ZONE1_COUNTER = k.zone1;
        rms.ZONE2_COUNTER = k.zone2;
        rms.ZONE3_COUNTER = k.zone3;
        w.gameLevel = k.level;
        run.t.ctx.iconBox.setPopUpGenereted(false);
        w.rewards().showPopup();
        const DialogBoxWithIcon& box = run.t.ctx.iconBox;
        EXPECT_EQ(box.isPopUpGenerated() &&
                      box.textIs(UIMessageCodes::HOF_UNLOCK_PREVIOUS_IMAGE_ALERT_MSG),
                  k.warned)
            << "level " << k.level << ", counters " << k.zone1 << " " << k.zone2 << " " << k.zone3;
    }
}

}  // namespace
