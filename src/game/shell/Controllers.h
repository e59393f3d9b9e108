#pragma once
// What the canvas asks of the two controllers it drives: the menus and the
// match. The canvas routes frames, keys and touches to them and polls a few
// of their fields; the controllers do the work. Keeping the canvas on these
// two small interfaces lets it be run with stand-ins; `makeGameControllers`
// builds the real GameMenu and Gameworld behind them.
#include <memory>
#include <vector>

#include "framework/Bounds.h"

struct GameContext;

// A button a finger can press now, in layout coordinates.
struct LiveButton {
    int id = 0;
    Bounds bounds;
};

class MatchController {
  public:
    virtual ~MatchController() = default;
    virtual void init() = 0;
    virtual void renderer() = 0;
    virtual void cycle(int deltaMs) = 0;
    virtual void processKeys() = 0;
    virtual void pointerPressed(int x, int y) = 0;
    virtual void pointerReleased(int x, int y) = 0;
    virtual void pointerDragged(int x, int y) = 0;
    // The match's own answers to an open box, run by the canvas in the game state.
    virtual void cycleMyDialogBox() = 0;
    virtual void cycleDialogBoxWithIcon() = 0;
    virtual void switchToNextLevel() = 0;
    virtual int state() const = 0;
    // The buttons of the current match screen (for the developer tools).
    virtual std::vector<LiveButton> liveButtons() const { return {}; }
};

class MenuController {
  public:
    virtual ~MenuController() = default;
    // Builds every menu screen and ends on the main menu.
    virtual void init() = 0;
    virtual void renderer() = 0;
    virtual void cycle(int deltaMs) = 0;
    virtual void processKeys() = 0;
    virtual void pointerPressed(int x, int y) = 0;
    virtual void pointerReleased(int x, int y) = 0;
    virtual void pointerDragged(int x, int y) = 0;
    virtual void setScreenState(int screen) = 0;
    virtual int screenState() const = 0;
    // Every button of the menus and the match back to its released look.
    virtual void pauseResume() = 0;
    virtual void quitToMenu() = 0;
    virtual void resumeGame() = 0;
    // The main menu's selected item (the froth's end selects Play).
    virtual void setSelectedIndex(int index) = 0;
    // The buttons of the current menu screen (for the developer tools).
    virtual std::vector<LiveButton> liveButtons() const { return {}; }
};

// Makes the controllers. The match exists for the whole run; the menus are
// made at the end of loading, once every picture is in.
class ControllerFactory {
  public:
    virtual ~ControllerFactory() = default;
    virtual std::unique_ptr<MatchController> makeMatch(GameContext& ctx) = 0;
    virtual std::unique_ptr<MenuController> makeMenu(GameContext& ctx, MatchController& match) = 0;
};

// The real GameMenu and Gameworld.
std::unique_ptr<ControllerFactory> makeGameControllers();

// Screen numbers of the menus that the canvas tests.
namespace menuscreens {
constexpr int STATE_MAIN_MENU = 0;
constexpr int STATE_PAUSE = 7;
constexpr int ITEM_MAIN_MENU_PLAY = 0;
}  // namespace menuscreens

class Gameworld;
// The match behind a controller made by makeGameControllers, else null
// (the developer tools read its fields).
Gameworld* realGameworld(MatchController& match);
