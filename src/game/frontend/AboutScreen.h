#pragma once
// About: the game's title and version with the about text, and two buttons,
// one to the maker's social page and one to the store's rating page.
#include <memory>

#include "game/frontend/MenuScreen.h"

class AboutScreen : public MenuScreen {
  public:
    using MenuScreen::MenuScreen;

    void enter() override;
    void paint() override;
    void back() override;
    void press(int x, int y) override;
    void release(int x, int y) override;
    void fire(MenuActor* item, int id) override;
    void liveButtons(std::vector<MenuButton>& out) const override;

    struct Build {
        std::unique_ptr<MenuItem> like;  // social page, the share drawer's first picture
        std::unique_ptr<MenuItem> rate;  // rating page, its second
        TextBox text;
    };
    const Build& current() const { return *b_.pin(); }

    // The text of the box: title, " v", version, then the about text.
    std::string aboutText();

  private:
    Rebuildable<Build> b_;
};
