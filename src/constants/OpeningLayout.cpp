/*
 * Sets the opening screens' positions, speeds, sheet grids and dialog box sizes in a single pass.
 * Most values are picked by profile from eight-column rows, and the rest come from the canvas
 * size. The geometry is read from the table passed in, so it must be in place before the call. No
 * value is scaled from a reference set, so a change to one column leaves the others as they were.
 */
#include "constants/OpeningLayout.h"

#include "constants/Constants.h"

// Columns: 1280x752, 1280x720, 1280x800, 960x540, 1024x552, 800x480,
// 1920x1080, 1024x600. On the fallback set (third column) the can, the hand,
// the beer and the caption follow the real screen height through r.
void OpeningLayout::fill(Profile p, const Constants& c) {
    const Geometry& g = c;
    const double r = g.PER_RATIO_Y;
    const double s = g.STATUS_BAR_ADJ_Y;

    GAME_LOADING_SPRITE_STARTING_X = row(p, {408, 408, 408, 290, 318, 230, 580, 318});
    GAME_LOADING_SPRITE_PADDING_X = row(p, {40, 40, 40, 30, 40, 25, 50, 40});
    GAME_LOADING_SPRITE_Y = row(p, {680, 680, 680, g.CANVAS_HEIGHT - 40, 503, 440, 990, 503});
    // The caption's distance from the right edge.
    const double captionInset = row(p, {80, 80, 80, 75, 100, 60, 220, 100});
    // On a 1280-wide canvas this gives 1280 - 80 = 1200.
    VELMORA_COPYRIGHT_TEXT_LOADING_X = g.CANVAS_WIDTH - captionInset;
    VELMORA_COPYRIGHT_TEXT_LOADING_Y = row(
        p, {750, g.CANVAS_HEIGHT - s - 50, (g.CANVAS_HEIGHT - 50) * r, 505, 565, 460, 1010, 565});
    // The bar takes the middle third of the canvas, moved 6 px to the right.
    LOADING_PROGRESBAR_X = g.CANVAS_WIDTH / 3 + 6;
    LOADING_PROGRESBAR_Y = 550;
    LOADING_PROGRESBAR_WIDTH = g.CANVAS_WIDTH / 3;
    LOADING_PROGRESBAR_HEIGHT = 10;

    TIME_DELAY_FOR_FACEBOOK_POPUP = 250;
    // Columns times rows is 12 on each set, 3 x 4 or 2 x 6, so the two rows must change together.
    CANE_COLUMNS = row(p, {3, 3, 3, 3, 2, 3, 3, 2});
    CANE_ROWS = row(p, {4, 4, 4, 4, 6, 4, 4, 6});
    SPLASH_CANE_Y = row(p, {800, 720, 800 * r + s, 540, 600, 480, 1080, 600});
    HAND_X = row(p, {683, 683, 683, 535, 558, 425, 1000, 558});
    HAND_Y = row(p, {695, 615, (615 + s + g.TRANSFORM_Y) * r, 463, 516, 480 - 85, 930, 516});
    // The fallback set adds 20 and the shift before scaling, while the can adds the shift after
    // it: with r = 1 and s = 0 the beer starts at 820 and the can at 800.
    BEER_Y = row(p, {800, 720, (800 + 20 + s) * r, 540, 600, 480, 1080, 600});
    // Column for column the same speeds as the menu's BEER_FORTH_DOWNSPEED.
    BEER_FORTH_UPWARD_SPEED = row(p, {0.15, 0.05, 0.05, 0.05, 0.1, 0.05, 0.2, 0.1});
    SPEED_OF_LOGO = row(p, {0.155, 0.05, 0.05, 0.05, 0.1, 0.05, 0.2, 0.1});
    LOGO_FROTH_COLLISION_PADDING = row(p, {150, 30, 150, 5, 83, 13, 10, 35});
    // Negative, so above the canvas top; with s = 48 the first column gives -88.
    MIN_BEER_Y = row(p, {-40 - s, -20 - s, (-30 - s) * r, -20, -20 - s, -20, -20 - s, -20 - s});

    // From here down the three 1280 columns agree, and so do the two 1024 ones.
    MY_DIALOGBOX_INITIAL_WIDTH = row(p, {280, 280, 280, 200, 250, 180, 500, 250});
    MY_DIALOGBOX_INITIAL_HEIGHT = row(p, {220, 220, 220, 200, 180, 180, 350, 180});
    MY_DIALOG_BOX_TEXT_WRAPPING_WIDTH = row(p, {500, 500, 500, 480, 500, 500, 800, 500});
    MYDIALOGBOX_WRAPPING_TEXT_INC_X = row(p, {250, 250, 250, 150, 150, 150, 250, 150});
    DIALOGBOX_DEFAULT_TEXT_SIZE = row(p, {30, 30, 30, 25, 25, 25, 40, 25});
    MYDIALOGBOX_TEXT_PADDING_Y = row(p, {50, 50, 50, 40, 20, 30, 80, 20});
    MYDIALOGBOX_NONE_TEXT_PADDING_Y = row(p, {40, 40, 40, 30, 30, 20, 70, 30});
    MYDIALOGBOX_PADDING_X = row(p, {80, 80, 80, 80, 80, 80, 170, 80});
    MYDIALOGBOX_PADDING_Y = row(p, {30, 30, 30, 30, 35, 30, 60, 35});
    // Not proportional to screen size: 88 on the 1280 sets but 130 on 800x480.
    DIALOGBOX_WITH_ICON_INITIAL_WIDTH = row(p, {88, 88, 88, 280, 250, 130, 500, 250});
    DIALOGBOX_WITH_ICON_INITIAL_HEIGHT = row(p, {150, 150, 150, 130, 180, 125, 350, 180});
    DIALOG_BOX_WITH_ICON_TEXT_WRAPPING_WIDTH = row(p, {350, 350, 350, 700, 400, 450, 800, 400});
    DIALOGBOXWITHICON_WRAPPING_TEXT_INC_X = row(p, {40, 40, 40, 40, 40, 30, 150, 40});
    DIALOGBOX_WITH_ICON_DEFAULT_TEXT_SIZE = row(p, {24, 24, 24, 16, 18, 15, 32, 18});
    PADDING_TEXT_FOR_DIALOG_BOX = row(p, {20, 20, 20, 15, 12, 20, 75, 12});
    DIALOGBOX_ICON_PADDING_X = row(p, {16, 16, 16, 20, 20, 12, 40, 20});
    DIALOGBOX_ICON_PADDING_Y = row(p, {0, 0, 0, 0, 0, 5, 5, 0});

    MENU_ITEM_STRING_FONT_SIZE = row(p, {25, 25, 25, 20, 25, 18, 35, 25});
    UIFONT_BLANK_CHAR_WIDTH = row(p, {5, 5, 5, 5, 5, 5, 7, 5});
}
