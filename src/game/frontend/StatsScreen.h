#pragma once
// Statistics: the saved totals of play (play time, each zone's best run, the
// longest streak, the zone starts), read afresh every frame.
#include "game/frontend/MenuScreen.h"

class StatsScreen : public MenuScreen {
  public:
    static constexpr int ROWS = 6;

    using MenuScreen::MenuScreen;

    void enter() override;
    void paint() override;
    void back() override;
    void press(int x, int y) override;
    void release(int x, int y) override;
    void fire(MenuActor* item, int id) override;
    void liveButtons(std::vector<MenuButton>& out) const override;
};
