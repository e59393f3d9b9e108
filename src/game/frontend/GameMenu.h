#pragma once
// GameMenu routes every screen outside the match: the main menu and its
// drawers, zone selection, the pause menu over the frozen match, help,
// statistics, about, language selection and the two galleries with their
// viewers. It keeps one number, the current screen, and hands each frame,
// key pass, touch and button firing to that screen's object; the screens do
// the work. Entering a screen runs its entry actions (setScreenState).
//
// Buttons often rebuild the very list they sit in from inside their own
// release. Every screen keeps its buttons in a Rebuildable build that each
// handler pins while it runs, so a rebuild replaces the build for the next
// event and the running pass finishes over the old one.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/frontend/MenuKit.h"
#include "interfaces/ActionEvent.h"
#include "interfaces/GameObject.h"

struct GameContext;
class Gameworld;
class MatchLink;
struct MenuShared;
class MenuScreen;
class ZoneSelectScreen;
namespace platform {
class Bitmap;
}

class GameMenu : public GameObject, public ActionEvent {
  public:
    // Screens (the values of screenState). The reserved screens of the
    // key-driven list menu (3, 6, 8 to 13 and 15) are never entered and have
    // no objects; 5 and 20 name no screen.
    static constexpr int STATE_MAIN_MENU = 0;
    static constexpr int STATE_HELP = 1;
    static constexpr int STATE_ACHIVMENT = 2;
    static constexpr int STATE_SETTINGS = 3;
    static constexpr int STATE_ABOUT = 4;
    static constexpr int STATE_EXIT = 6;
    static constexpr int STATE_PAUSE = 7;
    static constexpr int STATE_RESET_SCORE = 8;
    static constexpr int STATE_QUIT_TO_MENU = 9;
    static constexpr int STATE_ENTER_USER_NAME = 10;
    static constexpr int STATE_HIGH_SCORE_MSG_NOT_IN_FIVE = 11;
    static constexpr int STATE_AFTER_EXIT = 12;
    static constexpr int STATE_TIPS = 13;
    static constexpr int STATE_ZONE_SELECTION = 14;
    static constexpr int STATE_LOCK = 15;
    static constexpr int STATE_HALL_OF_FAME = 16;
    static constexpr int STATE_HALL_OF_FAME_SHOW_LARGE_IMAGE = 17;
    static constexpr int STATE_BONUS_CUP_SCREEN = 18;
    static constexpr int STATE_BONUS_SCREEN_SHOW_LARGE_IMAGE = 19;
    static constexpr int STATE_WELCOME_HALL_OF_FAME = 21;
    static constexpr int STATE_LANGUAGE_SELECTION = 22;
    static constexpr int SCREEN_COUNT = 23;

    // The back button shared by zone selection, help, statistics, about and
    // the welcome screen.
    static constexpr int ITEM_BACK = 100;

    // Of the reserved list menu: the soft-key labels, its one list style,
    // the settings list's rows (list positions, not buttons) and the length
    // of its high-score list.
    static constexpr int NONE = -1;
    static constexpr int YES = 0;
    static constexpr int NO = 1;
    static constexpr int BACK = 2;
    static constexpr int STYLE_VERTICAL = 1000;
    static constexpr int ITEM_SETTING_MENU_SOUND = 0;
    static constexpr int ITEM_SETTING_MENU_VIBRATION = 1;
    static constexpr int ITEM_SETTING_MENU_RESET = 2;
    static constexpr int RECORD_SIZE = 5;

    static constexpr int HALL_OF_FAME_PICTURES = 50;
    static constexpr int BONUS_PICTURES = 30;

    // The canvas's constructor: the match is wrapped by makeGameworldLink.
    // The canvas's own operations come through ctx.services.
    GameMenu(GameContext& ctx, Gameworld& world);
    // Any match (tests use a stand-in).
    GameMenu(GameContext& ctx, std::unique_ptr<MatchLink> match);
    ~GameMenu() override;
    GameMenu(const GameMenu&) = delete;
    GameMenu& operator=(const GameMenu&) = delete;

    // Rebuilds every screen's buttons and both galleries and ends on the
    // main menu (at creation, on Back from zone selection, after a quit).
    void init() override;
    void reInit() override;
    void renderer() override;
    // The canvas passes a fixed 90 ms per frame.
    void cycle(int deltaMs) override;
    void processKeys();
    void pointerPressed(int x, int y);
    void pointerReleased(int x, int y);
    void pointerDragged(int x, int y);
    void onFire(MenuActor* item, int itemId) override;

    void setScreenState(int state);
    int screenState() const { return screenState_; }

    // Hand-overs with the match and the canvas.
    void startZone();
    void setDefault();
    void setDefaultPosition(int n);
    void quitToMenu();
    void resumeGame();
    void pauseResume();

    // Reference time of the match's one-second clock (ms since start).
    int64_t lasttimeSaved = 0;
    // Set when a zone is chosen, cleared by the match when it moves on to a
    // further level; the zone intro restarts the title music only while clear.
    bool isFromGameMenu = true;

    // Pictures the match shows in its boxes and screens.
    const platform::Bitmap* popupTimebonusImg() const;
    const platform::Bitmap* popupAutoclrImg() const;
    const platform::Bitmap* popupModelImg() const;
    const platform::Bitmap* imgHofWelcomeArrow() const;
    // Large gallery pictures by picture number (Hall of Fame 0-49, bonus
    // 0-29); null outside. They exist from the first menu build on.
    const platform::Bitmap* hallOfFameImage(int p) const;
    const platform::Bitmap* bonusImage(int q) const;

    // Position of the latest touch-down.
    int pointerPressX = 0;
    int pointerPressY = 0;

    // The buttons a finger can press now (for the developer tools).
    std::vector<MenuButton> liveButtons() const;

    // For tests and tools: the shared state of the screens.
    MenuShared& shared() { return *shared_; }

  private:
    MenuScreen* current() const;
    ZoneSelectScreen& zones();

    std::unique_ptr<MatchLink> match_;
    std::unique_ptr<MenuShared> shared_;
    std::array<std::unique_ptr<MenuScreen>, SCREEN_COUNT> screens_;
    int screenState_ = -1;
};
