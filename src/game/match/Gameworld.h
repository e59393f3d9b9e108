#pragma once
// The match controller: one object for the whole run. It keeps the match
// state, the level, the clock, the meters and the hand-overs between the
// screens of a match, and routes each frame's step, drawing and input to the
// screen of the current state; the screens (intro, tutorial, loading, play
// HUD, result, rewards, lose) and the two sides of the table do the work.
//
// The fields the sides share live in MatchFields (table/), from which this
// class derives; the menus write some of them directly too (the level, the
// replay flag, the meters, the zone sums and the pattern pools).
#include <cstdint>
#include <memory>
#include <string>

#include "CustomBox/MyDialogBox.h"
#include "game/table/MatchFields.h"
#include "interfaces/ActionEvent.h"
#include "interfaces/GameObject.h"

struct GameContext;
namespace platform {
class Bitmap;
}
class MatchHost;
class Player;
class AI1;
class ZoneIntroScreen;
class TutorialScreen;
class LoadingScreen;
class AimingBars;
class PowerButtons;
class MatchHud;
class ResultScreen;
class RewardScreens;
class LoseScreen;
class PauseButton;
class LevelEnd;

class Gameworld : public MatchFields,
                  public MatchTurns,
                  public GameObject,
                  public ActionEvent,
                  public LevelAdvance {
  public:
    // Button ids.
    static constexpr int ITEM_STATS_MENU = 0;
    static constexpr int ITEM_STATS_NEXT = 1;
    static constexpr int ITEM_STATS_REPLAY = 2;
    static constexpr int ITEM_IN_GAME_TIMEBONUS_POWER = 1;
    static constexpr int ITEM_IN_GAME_AUTOCLR_POWER = 2;
    static constexpr int TOTAL_GAME_TUTORIAL_IMG = 3;

    Gameworld(GameContext& ctx, MatchHost& host);
    ~Gameworld() override;
    Gameworld(const Gameworld&) = delete;
    Gameworld& operator=(const Gameworld&) = delete;

    // GameObject.
    void init() override;      // starts the level held in gameLevel
    void reInit() override;    // rebinds pictures after the pause menu
    void renderer() override;  // draws into the canvas bitmap
    void cycle(int deltaMs) override;
    // The match is quit: a streak that is the longest yet is kept.
    void destroy() override { recordLongestStreak(); }

    // ActionEvent: every match button reports here.
    void onFire(MenuActor* item, int itemId) override;

    // Input from the canvas (canvas coordinates, status-bar shift added).
    void processKeys();
    void pointerPressed(int x, int y);
    void pointerReleased(int x, int y);
    void pointerDragged(int x, int y);
    // The answers to an open dialog box, run instead of cycle.
    void cycleMyDialogBox();
    void cycleDialogBoxWithIcon();

    void setState(int newState);
    void startNextLevel();
    void switchToNextLevel() override;
    void callNextState();     // the result screen's Next
    void callStageSection();  // the result screen's Menu
    // Back to zone selection: the pattern pools refilled, the menus on zone
    // selection and the canvas handed to them, with the title music when
    // asked (and not muted).
    void leaveForZoneSelection(bool titleMusic);
    // Marks the level as lost for the loss tests (the lose screen's Menu).
    void markLost();
    void initGameLevel(int level);
    void reInitGameLevel(int level);
    // Puts the pause and power buttons back to their released look (the
    // application going to the background).
    void releaseInGameButtons();
    // Saves the streak as the longest when it is: at every end of a level
    // (won, lost, replayed or quit), not only when a miss ends it.
    void recordLongestStreak();
    // The level's time limit and the zone's meter step.
    int levelTimeLimit(int level) const;
    int meterStep(int level) const;

    // MatchTurns.
    void AITurn() override;
    void userTurn() override;
    void initAILogicArray(int level) override;
    void updateDirectionFP(int newSpeed) override { speedDirectionFP = newSpeed / 1000.0; }
    void updateVelocityFP(int newSpeed) override { speedVelocityFP = newSpeed / 1000.0; }

    // The level clock.
    int timeLeft = 70;
    int totalGameTime = 70;
    std::string timeDisplay = "70";
    int levelTime = 0;
    int iapBonusTime = 0;
    bool isTimebonusApplied = false;
    int timerX = 0;
    int64_t timeOfStateChanged = 0;  // ms spent on the loading screen

    // The run's zone sums and the won level's figures.
    int zone_one_score = 0;
    int zone_two_score = 0;
    int zone_three_score = 0;
    int displayScore = 0;
    int timeBonusScore = 0;
    int noOfCupsPerLevel = 0;
    std::string strDisplayScore;
    std::string strTotalScore;

    // Blink phase, count and carried ms of the turn banners (shared with the
    // result screen's timer).
    bool isBlink = false;
    int numberBlinking = 0;
    int fluff = 0;
    bool isPauseTouch = false;

    // The sides of the current level (none before the first level start).
    Player* user() { return user_.get(); }
    AI1* ai() { return ai_.get(); }

    GameContext& context() { return ctx_; }
    MatchHost& host() { return host_; }
    int64_t now() const;
    // The place of the current level within its zone, 1 to 5.
    int placeInZone() const { return (gameLevel - 1) % 5 + 1; }
    int& zoneSum(int zoneNumber);

    // The screens, for the renderer and for tests.
    ZoneIntroScreen& intro() { return *intro_; }
    TutorialScreen& tutorial() { return *tutorial_; }
    LoadingScreen& loading() { return *loading_; }
    AimingBars& bars() { return *bars_; }
    PowerButtons& powers() { return *powers_; }
    MatchHud& hud() { return *hud_; }
    ResultScreen& result() { return *result_; }
    RewardScreens& rewards() { return *rewards_; }
    LoseScreen& lose() { return *lose_; }
    PauseButton& pauseButton() { return *pause_; }

  private:
    bool isBackKey() const;
    void touchReleasedInPlay(int x, int y);
    void cycleStateWork(int deltaMs);
    void armPlayerBall();
    void turnBannerBlink(int deltaMs, int period);

    GameContext& ctx_;
    MatchHost& host_;
    const platform::Bitmap* backgroundImage_ = nullptr;

    std::unique_ptr<Player> user_;
    std::unique_ptr<AI1> ai_;
    std::unique_ptr<ZoneIntroScreen> intro_;
    std::unique_ptr<TutorialScreen> tutorial_;
    std::unique_ptr<LoadingScreen> loading_;
    std::unique_ptr<AimingBars> bars_;
    std::unique_ptr<PowerButtons> powers_;
    std::unique_ptr<MatchHud> hud_;
    std::unique_ptr<ResultScreen> result_;
    std::unique_ptr<RewardScreens> rewards_;
    std::unique_ptr<LoseScreen> lose_;
    std::unique_ptr<PauseButton> pause_;
    std::unique_ptr<LevelEnd> levelEnd_;
};
