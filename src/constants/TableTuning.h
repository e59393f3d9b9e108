#pragma once
// Geometry and timing of play at the table: cup pitches and hit boxes, where
// the racks and balls start, the table bands that decide a bounce, how the
// two aiming bars become a throw, the speeds, the meters' scale and the
// sides' sprite-sheet grids. All are given on every profile.
#include "constants/Profile.h"

struct Constants;

struct TableTuning {
    // Cups and racks.
    double CUP_BLUE_MOUTH_WIDTH = 85;
    double CUP_BLUE_MOUTH_HEIGHT = 20;
    double CUP_RED_MOUTH_WIDTH = 50;
    double CUP_RED_MOUTH_HEIGHT = 17;
    double CUP_BLUE_COLLISSION_WIDTH = 90;
    double CUP_BLUE_COLLISSION_HEIGHT = 100;
    double CUP_RED_COLLISSION_WIDTH = 55;
    double CUP_RED_COLLISSION_HEIGHT = 23;
    double PLAYER_CUPS_START_Y = 650;
    double AI_CUPS_START_Y = 400;

    // Balls.
    double PLAYER_BALL_DIAMETER = 31;
    double AI_BALL_DIAMETER = 27;
    double PLAYER_BALL_X = 665;
    double PLAYER_BALL_Y = 530;
    double AI_BALL_X = 621;
    double AI_BALL_Y = 155;

    // Table bands: the player's missed ball bounces inside the first three;
    // the opponent's planned miss bounces 0 to 9 px below the fourth.
    double TABLE_HIT_MIN_RANGE_FOR_PLAYER_Y = 380;
    double TABLE_HIT_MIN_RANGE_FOR_PLAYER_X = 450;
    double TABLE_HIT_MAX_RANGE_FOR_PLAYER_X = 870;
    double TABLE_HIT_MIN_RANGE_Y = 477;
    double TABLE_HIT_MAX_RANGE_Y = 510;

    // The throw from the two bars.
    double DIRECTION_BAR_X = 453;
    double DIRECTION_BAR_Y = 430;
    double BALL_WIDTH_PADDING = 0;
    double BALL_HEIGHT_RANGE = 430;

    // Speeds and times.
    double SPPED_OF_BALL = 12;              // ms per flight tick
    double SPEED_DIRECTION_BAR = 0.5;       // px per ms
    double SPEED_VELOCITY_BAR = 0.5;        // px per ms
    double SPEED_OF_AI = 350;               // ms before the opponent throws
    double SPEED_OF_POWER_ANI = 6;          // px per 50 ms step
    double SPEED_OF_FLOATING_SCORE = 1000;  // px per s

    // Drunkenness meters.
    double TOXICITY_METER_WIDTH = 325;
    double TOXICITY_INC_PERCENT = 0.29;

    // Sprite-sheet grids.
    double USER_DRINK_COLUMN = 6;
    double USER_DRINK_ROW = 1;
    double AI1_COLUMNS = 5;
    double AI1_ROWS = 2;
    double AI2_COLUMNS = 5;
    double AI2_ROWS = 2;
    double AI3_COLUMNS = 5;
    double AI3_ROWS = 2;
    double CUP_WIDTH = 3;
    double CUP_HEIGHT = 2;

    // Where the sides are drawn.
    double PLYAER_HAND_START_X = 629;
    int USER_HAND_Y = 720;
    double AI_CHARATER_MARGIN_Y_LEVEL_1 = 105;
    double AI_CHARATER_MARGIN_Y_LEVEL_2 = 116;
    double AI_CHARATER_MARGIN_Y_LEVEL_3 = 146;
    int POWER_ANIMATION_TEXT_PADDING_Y = 130;

    // The aiming cursor's start and bounds.
    double CURSOR_X = 640;
    double CURSOR_Y = 185;
    double MIN_DIR_CURSOR_X = 540;
    double MIN_DIR_CURSOR_Y = 75;
    double MAX_CURSOR_RANGE_X = 20;
    double MAX_CURSOR_RANGE_Y = 220;

    // Fills the family for a profile; `c` is the table being filled, whose
    // geometry and earlier families are already in place.
    void fill(Profile p, const Constants& c);

    bool operator==(const TableTuning&) const = default;
};
