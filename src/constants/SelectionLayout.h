#pragma once
// The zone selection (three tabs on a row of five slots, their labels and
// touch region, the heading) and the language selection (two-piece panel,
// title, arrows, cross button and the scrolling list of language buttons).
#include <vector>

#include "constants/Profile.h"

struct Constants;

struct SelectionLayout {
    double START_ZONE_X = 120;
    double START_ZONE_Y = 250;
    double START_ZONE_X_PADDING = 385;
    double ZONE_HALF_DISTANCE_MOVE = 192.5;
    // Slots 0 and 1 lie left of the screen; tab k rests on slot 2 + k.
    std::vector<double> ZONE_TAB_X = {-650, -265, 120, 505, 890};
    // Label size, and the rise of its baseline above the tab's bottom.
    int ZONE_TAB_FONT = 27;
    double HEADING_ZONE_TEXT_X = 643;

    // Language selection: offsets inside the upper panel.
    double LANG_SEL_TITLE_TEXT_PADDING_Y = 50;
    int LANG_SEL_TITLE_FONT_SIZE = 30;
    int LANG_SEL_SCREEN_ARROW_UP_X = 80;
    int LANG_SEL_SCREEN_ARROW_UP_Y = 100;
    int LANG_SEL_SCREEN_ARROW_DOWN_X = 80;
    int LANG_SEL_SCREEN_ARROW_DOWN_Y = 100;  // above the panel's bottom
    int LANG_SEL_SCREEN_CROSS_BTN_X = 20;
    int LANG_SEL_SCREEN_CROSS_BTN_Y = 20;
    // The list's layout box, the gap between buttons, and the band of y in
    // which a button is drawn and touchable.
    Bounds LANGUAGE_SEL_BOUNDS_ITEM_POSITION_MAIN_MENU{0, 220, 1280, 440};
    int LANG_SEL_MENU_ITEM_PADDING_Y = 40;
    int LANGUAGE_SEL_BOUNDS_ITEM_START_POSITION = 100;
    int LANGUAGE_SEL_BOUNDS_ITEM_END_POSITION = 570;

    // Fills the family for a profile; `c` is the table being filled, whose
    // geometry and earlier families are already in place.
    void fill(Profile p, const Constants& c);

    bool operator==(const SelectionLayout&) const = default;
};
