#include "constants/SelectionLayout.h"

#include "constants/Constants.h"

// Columns: 1280x752, 1280x720, 1280x800, 960x540, 1024x552, 800x480,
// 1920x1080, 1024x600.
void SelectionLayout::fill(Profile p, const Constants& c) {
    const Geometry& g = c;
    const SelectionLayout ref;
    const Derive d(p, g);
    const double s = g.STATUS_BAR_ADJ_Y;
    const double t = g.TRANSFORM_Y;
    const double r = g.PER_RATIO_Y;
    const double w = g.CANVAS_WIDTH;

    // Zone selection: these enter the touch test and the slot row.
    START_ZONE_X = row(p, {120, 120, 120, 70, 64, 74, 280, 64});
    START_ZONE_Y = row(p, {250 + t / 2 + s, 250 + t / 2 + s, 250 + t / 2 + s, 200 + s, 200 + s, 180,
                           390, 200 + s});
    START_ZONE_X_PADDING = row(p, {385, 385, 385, 320, 345, 240, 500, 345});
    ZONE_HALF_DISTANCE_MOVE = START_ZONE_X_PADDING / 2;
    ZONE_TAB_X.clear();
    for (int slot = -2; slot <= 2; ++slot) {
        ZONE_TAB_X.push_back(START_ZONE_X + slot * START_ZONE_X_PADDING);
    }
    ZONE_TAB_FONT = row(p, {27, 27, 27, 20, 21, 17, 40, 21});
    HEADING_ZONE_TEXT_X = row(p, {643, 643, 643, w / 2, 510, 405, w / 2 + 40, 510});

    // Language selection. The panels are drawn unshifted and the buttons,
    // arrows and title shifted, so the sets with a status bar fold it into
    // the offsets; the fallback set scales the arrows' and cross's y.
    LANG_SEL_TITLE_TEXT_PADDING_Y =
        row(p, {100, 50, 100, d.len(50), 40 + s, d.len(50), d.len(50), 40 + s});
    LANG_SEL_TITLE_FONT_SIZE = row(p, {30, 30, 30, 25, 25, 25, 45, 25});
    LANG_SEL_SCREEN_ARROW_UP_X = d.len(ref.LANG_SEL_SCREEN_ARROW_UP_X);
    LANG_SEL_SCREEN_ARROW_DOWN_X = d.len(ref.LANG_SEL_SCREEN_ARROW_DOWN_X);
    LANG_SEL_SCREEN_CROSS_BTN_X = d.len(ref.LANG_SEL_SCREEN_CROSS_BTN_X);
    LANG_SEL_SCREEN_ARROW_UP_Y = row(
        p, {100 + s, 100, (100 + t / 2) * r, d.len(100), 122 + s, d.len(100), d.len(100), 122 + s});
    LANG_SEL_SCREEN_ARROW_DOWN_Y = row(p, {100 - s, 100, (100 - t / 2) * r, d.len(100), d.len(100),
                                           d.len(100), d.len(100), d.len(100)});
    // 1024x600 has no status bar: its cross stands where 1024x552's is seen,
    // S higher than 1024x552's offset, clear of the up arrow below it.
    LANG_SEL_SCREEN_CROSS_BTN_Y =
        row(p, {20 + s, 20, (20 + t / 2) * r, d.len(20), 70, d.len(20), d.len(20), 70 - 48});

    const Bounds& list = ref.LANGUAGE_SEL_BOUNDS_ITEM_POSITION_MAIN_MENU;
    const double listHeight = d.height(list.height);
    const double listY = row(p, {d.y(list.y), d.y(list.y), d.y(list.y), d.y(list.y), 172 + s,
                                 d.y(list.y), 360, 172 + s});
    LANGUAGE_SEL_BOUNDS_ITEM_POSITION_MAIN_MENU = makeBounds(0, listY, w, listHeight);
    LANG_SEL_MENU_ITEM_PADDING_Y = row(p, {40, 40, 40, 12, 30, 20, 35, 30});
    LANGUAGE_SEL_BOUNDS_ITEM_START_POSITION = d.y(ref.LANGUAGE_SEL_BOUNDS_ITEM_START_POSITION);
    LANGUAGE_SEL_BOUNDS_ITEM_END_POSITION = d.y(ref.LANGUAGE_SEL_BOUNDS_ITEM_END_POSITION);
}
