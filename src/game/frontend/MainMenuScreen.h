#pragma once
// The main menu: Play, the settings and share drawers, more games, the
// language tab, the brand's logo and the Hall of Fame button over the menu
// background. When the menus are first shown the opening's beer picture lies
// over it and slides away; no touch counts until it has gone. The back key
// shows an interstitial and ends the application.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/frontend/MenuScreen.h"

class MainMenuScreen : public MenuScreen {
  public:
    static constexpr int ITEM_MAIN_MENU_PLAY = 0;
    static constexpr int ITEM_MAIN_MENU_HELP = 1;
    static constexpr int ITEM_MAIN_MENU_ABOUT = 2;
    static constexpr int ITEM_MAIN_MENU_ACHIVMENT = 4;
    static constexpr int ITEM_MAIN_MENU_SOUND = 5;
    static constexpr int ITEM_MAIN_MENU_FACEBOOK = 6;
    static constexpr int ITEM_MAIN_MENU_BGSOUND = 7;
    static constexpr int ITEM_MAIN_MENU_MORE_GAME = 8;
    static constexpr int ITEM_MAIN_MENU_VELMORA_LOGO = 9;
    static constexpr int ITEM_MAIN_MENU_SETTING_TAB = 10;
    static constexpr int ITEM_MAIN_MENU_SHARE_TAB = 11;
    static constexpr int ITEM_MAIN_MENU_SETTING_SPRITE = 12;
    static constexpr int ITEM_MAIN_MENU_SHARE_SPRITE = 13;
    static constexpr int ITEM_MAIN_MENU_RATEUS = 14;
    static constexpr int ITEM_MAIN_MENU_YOUTUBE = 15;
    static constexpr int ITEM_MAIN_MENU_LANGUAGE_SCLECTION = 16;
    static constexpr int ITEM_VELMORA_BTN = 101;

    using MenuScreen::MenuScreen;

    void build() override;
    void enter() override;
    void paint() override;
    void cycle(int ms) override;
    void back() override;
    void press(int x, int y) override;
    void release(int x, int y) override;
    void fire(MenuActor* item, int id) override;
    void liveButtons(std::vector<MenuButton>& out) const override;

    // The twins in the pause menu keep these in step with the mute flags.
    void showEffectsOn(bool on);
    void showMusicOn(bool on);
    // Every held button back to its released look (application to background).
    void releaseButtons();

    bool isFire() const { return isFire_; }

    // A drawer: its tab, its frame animation and its items.
    struct Drawer {
        std::unique_ptr<MenuItem> tab;
        std::unique_ptr<MenuItem> frame;
        std::vector<std::unique_ptr<MenuItem>> items;
        bool open = false;  // opening or open
        bool closing = false;
    };
    // Everything an entry rebuilds; handlers hold on to it while they run.
    struct Build {
        std::unique_ptr<MenuItem> play;
        std::unique_ptr<MenuItem> moreGame;
        std::unique_ptr<MenuItem> language;
        std::unique_ptr<MenuItem> logo;
        Drawer settings;  // Help, About, Statistics, effects, music
        Drawer share;     // social post, Rate us, video channel
        std::vector<MenuItem*> mainMenuVector() const;
        MenuItem* effects() const { return settings.items[3].get(); }
        MenuItem* music() const { return settings.items[4].get(); }
    };
    const Build& current() const { return *b_.pin(); }
    MenuItem* hallOfFameButton() const { return hof_.pin().get(); }

  private:
    std::shared_ptr<Build> makeBuild();
    void paintDrawer(const Drawer& d);
    void cycleDrawer(Drawer& d);
    void tapDrawer(Drawer& d);
    void releaseMusic(Build& b, int x, int y);
    void releaseEffects(Build& b, int x, int y);
    void logoPopup();
    void openHallOfFame();

    Rebuildable<Build> b_;
    Rebuildable<MenuItem> hof_;  // rebuilt by the menu build only
    bool isFire_ = false;
    bool isSoundItemPressed_ = false;
    int64_t timeOnOffPress_ = 0;
    bool effectsTookPress_ = false;
    bool isShowFirstIntroImg_ = true;
};
