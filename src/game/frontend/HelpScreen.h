#pragma once
// Help: four illustrated pages turned by two arrows or a sideways swipe,
// with dots for the current page, and a check box that switches the match's
// tutorial on or off (saved at once).
#include <array>
#include <memory>
#include <vector>

#include "game/frontend/MenuScreen.h"

class HelpScreen : public MenuScreen {
  public:
    static constexpr int ITEM_HELP_SCREEN_RIGHT_ARROW = 106;
    static constexpr int ITEM_HELP_SCREEN_LEFT_ARROW = 107;
    static constexpr int PAGES = 4;
    // A swipe must move farther than this to turn the page.
    static constexpr int SWIPE_PX = 100;

    using MenuScreen::MenuScreen;

    void build() override;
    void enter() override;
    void paint() override;
    void back() override;
    void press(int x, int y) override;
    void release(int x, int y) override;
    void fire(MenuActor* item, int id) override;
    void liveButtons(std::vector<MenuButton>& out) const override;

    int page() const { return helpScreenIndex; }
    bool tutorialEnabled() const { return isTutorialEnabled; }
    void rightArrowMovement();
    void leftArrowMovement();

    struct Build {
        std::vector<std::unique_ptr<MenuItem>> helpArrowVector;  // right, left
        std::array<std::vector<TextBox>, PAGES> pages;
    };
    const Build& current() const { return *b_.pin(); }

  private:
    void initHelpScreen();
    void paintFrame();

    Rebuildable<Build> b_;
    std::array<Picture, PAGES> helpImagesArray{};
    Picture dot_ = nullptr;
    Picture currentDot_ = nullptr;
    Picture checkbox_ = nullptr;
    int helpImgX = 0;
    int helpImgY = 0;
    int helpScreenIndex = 0;
    bool isTutorialEnabled = true;
    int helpStartX = 0;
};

// The frame of help, statistics and about: backdrop, panel, heading bubble
// and the title at (titleX, HEADING_HELP_TEXT_Y).
void paintTextScreenFrame(MenuShared& s, int titleX);
