/*
 * Sets the values for play at the table for one profile, most from fixed rows of eight and the
 * rest from the canvas size, the height ratio and the status-bar shift. The geometry inside `c`
 * must therefore be complete before fill runs. Members not assigned here, such as the opponents'
 * sheet grids and the cursor's maximum ranges, keep their header defaults on every profile.
 */
#include "constants/TableTuning.h"

#include "constants/Constants.h"

// Every value of this family is tuned on every set; columns are 1280x752,
// 1280x720, 1280x800, 960x540, 1024x552, 800x480, 1920x1080, 1024x600.
void TableTuning::fill(Profile p, const Constants& c) {
    const Geometry& g = c;
    CUP_BLUE_MOUTH_WIDTH = row(p, {85, 85, 85, 65, 72, 58, 130, 72});
    CUP_BLUE_MOUTH_HEIGHT = row(p, {20, 20, 20, 16, 16, 19, 40, 16});
    CUP_RED_MOUTH_WIDTH = row(p, {50, 50, 50, 38, 42, 34, 76, 42});
    CUP_RED_MOUTH_HEIGHT = row(p, {17, 17, 17, 16, 16, 10, 27, 16});
    CUP_BLUE_COLLISSION_WIDTH = row(p, {90, 90, 90, 68, 72, 60, 150, 72});
    CUP_BLUE_COLLISSION_HEIGHT = row(p, {100, 100, 100, 60, 60, 50, 130, 60});
    CUP_RED_COLLISSION_WIDTH = row(p, {55, 55, 55, 42, 42, 40, 55, 42});
    CUP_RED_COLLISSION_HEIGHT = row(p, {15, 23, 23, 16, 16, 17, 23, 16});
    // The 1280x752 and 1280x800 designs have 80 more rows on top than 1280x720, so the racks stand
    // 80 lower there: 650 becomes 730, and 400 becomes 480.
    PLAYER_CUPS_START_Y = row(p, {730, 650, 730, 515, 557, 446, 990, 509});
    AI_CUPS_START_Y = row(p, {480, 400, 480, 270, 344, 229, 535, 296});

    PLAYER_BALL_DIAMETER = row(p, {31, 31, 31, 24, 24, 23, 46, 24});
    AI_BALL_DIAMETER = row(p, {27, 27, 27, 20, 20, 20, 45, 20});
    PLAYER_BALL_X = row(p, {665, 665, 665, 485, 517, 407, 980, 517});
    PLAYER_BALL_Y = row(p, {610, 530, 658, 450, 450, 350, 787, 450});
    AI_BALL_X = row(p, {621, 621, 621, 455, 493, 380, 880, 493});
    AI_BALL_Y = row(p, {235, 155, 235, 145, 155, 105, 230, 155});

    TABLE_HIT_MIN_RANGE_FOR_PLAYER_Y = row(p, {490, 380, 460, 255, 355, 244, 500, 307});
    TABLE_HIT_MIN_RANGE_FOR_PLAYER_X = row(p, {450, 450, 450, 312, 312, 32, 625, 312});
    TABLE_HIT_MAX_RANGE_FOR_PLAYER_X = row(p, {870, 870, 870, 717, 717, 450, 1290, 687});
    TABLE_HIT_MIN_RANGE_Y = row(p, {557, 477, 557, 400, 465, 320, 720, 465});
    TABLE_HIT_MAX_RANGE_Y = row(p, {590, 510, 590, 450, 500, 360, 850, 500});

    DIRECTION_BAR_X = row(p, {453, 453, 453, 330, 362, 275, 688, 362});
    DIRECTION_BAR_Y = row(p, {510, 430, 510, 350, 398, 270, 610, 398});
    BALL_WIDTH_PADDING = row(p, {10, 0, 10, 10, 10, 10, 20, 10});
    BALL_HEIGHT_RANGE = row(p, {450, 430, 550, 520, 430, 280, 790, 478});

    // A time per tick, so a smaller number is a faster ball: 9 gives about 111 ticks a second, 12
    // about 83.
    SPPED_OF_BALL = row(p, {12, 12, 12, 11, 11, 11, 9, 11});
    SPEED_DIRECTION_BAR = row(p, {0.5, 0.5, 0.5, 0.4, 0.4, 0.4, 0.7, 0.4});
    // Copies the value just set, so it has to come after the direction bar's row.
    SPEED_VELOCITY_BAR = SPEED_DIRECTION_BAR;
    SPEED_OF_AI = 350;
    SPEED_OF_POWER_ANI = 6;
    SPEED_OF_FLOATING_SCORE = row(p, {1000, 1000, 1000, 1000, 1000, 700, 1500, 1000});

    TOXICITY_METER_WIDTH = row(p, {325, 325, 325, 320, 320, 550, 750, 320});
    TOXICITY_INC_PERCENT = row(p, {0.29, 0.29, 0.29, 0.2, 0.25, 0.103, 0.165, 0.25});

    // Columns times rows is six on every profile: one row of six, or two rows of three on the
    // 1024-wide ones. Change the two values together.
    USER_DRINK_COLUMN = row(p, {6, 6, 6, 6, 3, 6, 6, 3});
    USER_DRINK_ROW = row(p, {1, 1, 1, 1, 2, 1, 1, 2});

    PLYAER_HAND_START_X = g.CANVAS_WIDTH / 2 - (p == Profile::P1920x1080 ? 18 : 11);
    // On the fallback set the hand stands on the real screen's bottom edge.
    const double fallbackBottom = 800 * g.PER_RATIO_Y + g.STATUS_BAR_ADJ_Y;
    // Only the third column uses fallbackBottom. For a real height of 768 it is 800 * 0.96 + 48 =
    // 816, the screen's height plus the status-bar shift, just as the 800 of 1280x752 is 752 + 48.
    USER_HAND_Y = row(p, {800, 720, fallbackBottom, 540, 600, 480, 1080, 600});
    AI_CHARATER_MARGIN_Y_LEVEL_1 = row(p, {193, 105, 193, 52, 102, 34, 58, 54});
    AI_CHARATER_MARGIN_Y_LEVEL_2 = row(p, {204, 116, 204, 39, 113, 33, 78, 65});
    AI_CHARATER_MARGIN_Y_LEVEL_3 = row(p, {234, 146, 234, 62, 134, 54, 124, 86});
    POWER_ANIMATION_TEXT_PADDING_Y = row(p, {130, 130, 130, 40, 100, 40, 40, 100});

    CURSOR_X = g.CANVAS_WIDTH / 2;
    // 800x480 needs its own offset: 480 - 535 would start the cursor at -55, above the canvas,
    // while 480 - 321 gives 159.
    CURSOR_Y = g.CANVAS_HEIGHT - (p == Profile::P800x480 ? 321 : 535);
    MIN_DIR_CURSOR_X = g.CANVAS_WIDTH / 2 - 100;
    MIN_DIR_CURSOR_Y = g.CANVAS_HEIGHT - 645;
}
