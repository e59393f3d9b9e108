#pragma once
// Zone selection: the three zones as tabs, open or locked by the saved number
// of open zones, and the back button. A tap on an open zone hands the run to
// the match at the zone's first level; a locked one only says so.
#include <array>
#include <memory>
#include <vector>

#include "game/frontend/MenuScreen.h"

class ZoneSelectScreen : public MenuScreen {
  public:
    static constexpr int ITEM_ZONE_ONE = 0;
    static constexpr int ITEM_ZONE_TWO = 1;
    static constexpr int ITEM_ZONE_THREE = 2;
    static constexpr int ZONES = 3;
    // The first level of each zone.
    static constexpr std::array<int, ZONES> FIRST_LEVEL{1, 6, 11};
    static constexpr int LOCKED_LOOK = 0;
    static constexpr int OPEN_LOOK = 1;
    // The resting places are the last three of the five tab positions.
    static constexpr int RESTING_FIRST = 2;

    using MenuScreen::MenuScreen;

    void build() override;
    void enter() override;
    void paint() override;
    void back() override;
    void press(int x, int y) override;
    void release(int x, int y) override;
    void fire(MenuActor* item, int id) override;
    void liveButtons(std::vector<MenuButton>& out) const override;

    // Tab i at ZONE_TAB_X[first + i].
    void place(int first);
    void startZone();

    struct Build {
        std::vector<std::unique_ptr<MenuItem>> zoneMenuVector;
    };
    const Build& current() const { return *b_.pin(); }

  private:
    bool isOpen(int zone) const;
    bool inTabRow(int x, int y) const;
    void goBack();

    Rebuildable<Build> b_;
    std::array<int, ZONES> prevX{};
};
