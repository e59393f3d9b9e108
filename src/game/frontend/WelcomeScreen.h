#pragma once
// The Hall of Fame's welcome: an introduction shown in place of the gallery
// while the saved flag asks for it. A tick box switches the flag; a tap
// anywhere else goes on to the gallery.
#include "game/frontend/MenuScreen.h"

class WelcomeScreen : public MenuScreen {
  public:
    using MenuScreen::MenuScreen;

    // The welcome text in the current language (the Hall of Fame button).
    void prepare();
    void paint() override;
    void back() override;
    void press(int x, int y) override;
    void release(int x, int y) override;
    void liveButtons(std::vector<MenuButton>& out) const override;

    bool tickShown() const { return isShowWelcomeArrow; }

  private:
    void toMainMenu();

    TextBox text_;
    // Hidden whenever the screen opens, since it opens only while the flag
    // asks for the welcome; never reset.
    bool isShowWelcomeArrow = false;
};
