#pragma once
// What every menu screen shares: the context, the match link, the way to
// change screens, the title and the shared back button; and the base of the
// screen objects that GameMenu routes to.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/frontend/MenuKit.h"

struct GameContext;
class GameMenu;
class MatchLink;
class MenuActor;
class MenuItem;
class MainMenuScreen;
class PauseScreen;
class WelcomeScreen;
class GalleryScreen;
class LanguageScreen;
class HelpScreen;
class GalleryViewer;
class ZoneSelectScreen;
class AboutScreen;

struct MenuShared {
    MenuShared(GameContext& c, MatchLink& m, GameMenu& g) : ctx(c), match(m), menu(g) {}

    GameContext& ctx;
    MatchLink& match;
    GameMenu& menu;

    // Heading of the statistics, about, help, gallery and welcome screens;
    // set when a screen is entered and kept until a later entry replaces it.
    std::string screenTitle;

    // The back button of zone selection, help, statistics, about and the
    // welcome screen, rebuilt by every menu build.
    Rebuildable<MenuItem> backButton;

    // Pictures several screens draw, fetched by the menu build.
    Picture bgOptions = nullptr;      // backdrop of the text screens and galleries
    Picture transparentBg = nullptr;  // panel of help, statistics and about
    Picture bubbleHeading = nullptr;
    Picture headerStrip = nullptr;   // the galleries' header
    Picture welcomeArrow = nullptr;  // the tick of the check boxes
    Picture popupTimebonus = nullptr;
    Picture popupAutoclr = nullptr;
    Picture popupModel = nullptr;

    // Screens that reach one another: the twin sound toggles, the welcome
    // text set up by the Hall of Fame button, the back-to-released hook.
    MainMenuScreen* mainMenu = nullptr;
    PauseScreen* pause = nullptr;
    WelcomeScreen* welcome = nullptr;
    GalleryScreen* hallOfFame = nullptr;
    LanguageScreen* language = nullptr;
    HelpScreen* help = nullptr;
    GalleryScreen* bonus = nullptr;
    GalleryViewer* hallOfFameViewer = nullptr;
    GalleryViewer* bonusViewer = nullptr;
    ZoneSelectScreen* zones = nullptr;
    AboutScreen* about = nullptr;
};

// One screen of the menus. GameMenu calls these only while the screen is the
// current one; `build` runs at every menu build, `enter` at every entry.
class MenuScreen {
  public:
    explicit MenuScreen(MenuShared& shared) : s_(shared) {}
    virtual ~MenuScreen() = default;
    MenuScreen(const MenuScreen&) = delete;
    MenuScreen& operator=(const MenuScreen&) = delete;

    virtual void build() {}
    virtual void enter() {}
    virtual void paint() {}
    virtual void cycle(int ms) {}
    // The right soft key (the device's back key).
    virtual void back() {}
    virtual void press(int x, int y) {}
    virtual void release(int x, int y) {}
    virtual void drag(int x, int y) {}
    virtual void fire(MenuActor* item, int id) {}
    // The buttons that take touches on this screen now.
    virtual void liveButtons(std::vector<MenuButton>& out) const {}

  protected:
    MenuShared& s_;
    GameContext& ctx() { return s_.ctx; }
};
