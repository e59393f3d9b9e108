#pragma once
// The screens that open and close a level: the loading screen, the zone
// intro with its sliding box and Play tab, the three tutorial pages, the
// result screen and the lose screen, with their delays, slide speeds and the
// lose sheets' grids. Text boxes are drawn unshifted, pictures shifted.
#include "constants/Profile.h"

struct Constants;

struct LevelScreensLayout {
    // Loading screen.
    double LOADING_CUP_X = 624;
    double LOADING_CUP_Y = 90;
    double LOADING_LEVEL_TEXT_X = 60;
    double LOADING_LEVEL_TEXT_Y = 680;
    Bounds LOADING_SCREEN_TEXT_BOX_BOUND{228, 414, 369, 182};
    int LOADING_STRIP_TEXT_FONT_SIZE = 38;
    int TIME_DELAY_FOR_LOADING = 2000;  // ms of frame time

    // Zone intro screen.
    int MANAGER_SCREEN_PLAYER_INTRO_BOX_X = 593;
    int MANAGER_SCREEN_PLAYER_INTRO_BOX_Y = -380;
    int MANAGER_SCREEN_PLAYER_INTRO_BOX_FINAL_Y = -35;
    double MANAGER_SCREEN_PLAYER_INTRO_BOX_DOWN_SPEED = 2;  // px per ms
    double MANAGER_SCREEN_PLAYER_INTRO_BOX_UP_SPEED = 1;
    int MANAGER_SCREEN_MODEL_IMG_X_PADDING = 32;
    int MANAGER_SCREEN_MODEL_IMG_Y_PADDING = 43;
    int MANAGER_SCREEN_QUIB_WHITE_START_X = 11;
    int MANAGER_SCREEN_QUIB_WHITE_PADDING_X = 38;
    int MANAGER_SCREEN_QUIB_WHITE_Y = 248;
    // x, width and height absolute; y relative to the intro box's y.
    Bounds MANAGER_SCREEN_INTROBOX_BOUND{837, 75, 263, 250};
    Bounds MANAGER_SCREEN_STRIP_BOUND{100, 460, 800, 127};
    int MANAGER_SCREEN_DRAW_WRAPPED_STRING_FONT_SIZE = 30;
    int MANAGER_PLAY_BTN_Y = 685;
    int TIME_DELAY_FOR_MANAGER_PLAY_TAB = 300;  // wall-clock ms

    // Game tutorial.
    Bounds GAME_TUTORIAL_SCREEN1_BOX1_BOUND{430, 30, 416, 40};
    Bounds GAME_TUTORIAL_SCREEN1_BOX2_BOUND{175, 146, 404, 80};
    Bounds GAME_TUTORIAL_SCREEN1_BOX3_BOUND{699, 145, 408, 80};
    Bounds GAME_TUTORIAL_SCREEN2_BOX1_BOUND{118, 262, 376, 56};
    Bounds GAME_TUTORIAL_SCREEN2_BOX2_BOUND{750, 252, 374, 56};
    Bounds GAME_TUTORIAL_SCREEN2_BOX3_BOUND{22, 360, 371, 56};
    Bounds GAME_TUTORIAL_SCREEN3_BOX1_BOUND{521, 380, 283, 40};
    Bounds GAME_TUTORIAL_SCREEN3_BOX2_BOUND{933, 395, 283, 40};
    Bounds GAME_TUTORIAL_SCREEN3_BOX3_BOUND{728, 588, 226, 53};
    int GAME_TUTORIAL_DRAW_WRAPPED_STRING_FONT_SIZE = 22;
    int GAME_TUTORIAL_TAP_HAND_X = 972;
    int GAME_TUTORIAL_TAP_HAND_Y = 446;
    int TUTORIAL_DO_NOT_SHOW_X = 100;
    int TUTORIAL_DO_NOT_SHOW_Y = 42;  // above the bottom
    int TUTORIAL_DO_NOT_SHOW_FONT_SIZE = 15;
    double GAME_TUTORIAL_ARROW_X = 68;
    double GAME_TUTORIAL_ARROW_Y = 668;
    double GAME_TUTORIAL_ARROW_BOX_X = 53;
    double GAME_TUTORIAL_ARROW_BOX_Y = 651;
    double GAME_TUTORIAL_ARROW_BOX_WIDTH = 270;
    double GAME_TUTORIAL_ARROW_BOX_HEIGHT = 40;

    // Result screen.
    double STATS_LIST_X = 451;
    double STATS_NEXT_X = 740;
    int STATS_REPLAY_X = 595;
    double STATS_LIST_Y = 346;
    double STATS_NEXT_Y = 346;
    int STATS_REPLAY_Y = 346;
    int STATS_LEFT_TAB_X = 278;
    int STATS_RIGHT_TAB_X = 803;
    int STATS_TAB_Y = 346;
    Bounds STATS_SCREEN_LEFT_BTN_TEXT_BOUND{292, 590, 151, 58};
    Bounds STATS_SCREEN_RIGHT_BTN_TEXT_BOUND{832, 590, 151, 58};
    Bounds STATS_SCREEN_RIGHT_BLANK_BTN_TEXT_BOUND{832, 590, 151, 58};
    int STATS_TAB_TEXT_FONT = 14;  // a text size, not a font id
    Bounds STATS_SCREEN_TEXT_BOX_BOUND{425, 200, 450, 123};
    int STATS_BOX_TEXT_FONT_SIZE = 23;
    int STATS_SCORE_TEXT_X = 330;
    double STATS_SCORE_X = 720;
    int STATS_SCORE_TEXT_Y = 330;
    int STATS_TEXT_PADDING_Y = 48;
    int STATS_TEXT_FONT_SIZE = 28;

    // Lose screen.
    double LOSE_Y = -1002;
    int LOSE_IMG_MAX_Y = -10;
    int LOSE_IMG_MIN_Y = 1;
    double TIME_UP_COL = 6;
    double TIME_UP_ROW = 2;
    double GAME_OVR_COL = 11;
    double GAME_OVR_ROW = 1;

    // Fills the family for a profile; `c` is the table being filled, whose
    // geometry and earlier families are already in place.
    void fill(Profile p, const Constants& c);

    bool operator==(const LevelScreensLayout&) const = default;
};
