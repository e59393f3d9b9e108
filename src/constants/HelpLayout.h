#pragma once
// The three information screens of the settings drawer: the help pages
// (title, page boxes and labels laid over the page picture, arrows, page
// dots, tutorial check box and its touch area, brand notice), the about
// screen and the statistics rows. Page boxes and labels are offsets from the
// page picture's corner; the boxes are drawn unshifted, so the profiles with
// a status bar take the shift off their y.
#include <vector>

#include "constants/Profile.h"

struct Constants;

struct HelpLayout {
    // Screen titles.
    double HEADING_HELP_TEXT_Y = 105;
    double HEADING_HELP_TEXT_X = 650;
    double HEADING_ACHIEVEMENT_X = 650;
    double HEADING_ABOUT_X = 650;
    int TITLE_FONT = 35;

    // Help page boxes, from the page origin.
    Bounds HELP_SCREEN1_BOX_1_BOUND{110, 105, 360, 120};
    Bounds HELP_SCREEN1_BOX_2_BOUND{406, 307, 300, 120};
    int HELP_SCREEN2_POWER_UP_TEXT_X = 20;
    int HELP_SCREEN2_POWER_UP_TEXT_Y = 10;
    int HELP_SCREEN2_POWER_UP_TEXT_WIDTH = 170;
    int HELP_SCREEN2_POWER_UP_TEXT_HEIGHT = 60;
    Bounds HELP_SCREEN2_BOX_1_BOUND{317, 14, 337, 78};
    Bounds HELP_SCREEN2_BOX_2_BOUND{186, 96, 337, 78};
    Bounds HELP_SCREEN2_BOX_3_BOUND{233, 180, 337, 78};
    Bounds HELP_SCREEN2_BOX_4_BOUND{186, 263, 337, 78};
    Bounds HELP_SCREEN2_BOX_5_BOUND{233, 346, 337, 78};
    Bounds HELP_SCREEN3_BOX_1_BOUND{211, 370, 536, 97};
    Bounds HELP_SCREEN4_BOX_1_BOUND{403, 316, 346, 117};

    // Help page labels, from the page origin (the SCORE label's x is the
    // canvas centre).
    double HELP_SCORE_TEXT_Y = 40;
    double HELP_SCREEN3_ZONE1_TEXT_X = 80;
    double HELP_SCREEN3_ZONE1_TEXT_Y = 271;
    double HELP_SCREEN3_ZONE2_TEXT_X = 175;
    double HELP_SCREEN3_ZONE2_TEXT_Y = 330;
    double HELP_SCREEN3_ZONE3_1_TEXT_X = 304;
    double HELP_SCREEN3_ZONE3_2_TEXT_X = 454;
    double HELP_SCREEN3_ZONE3_3_TEXT_X = 614;
    double HELP_SCREEN3_ZONE3_TEXT_Y = 361;

    // Font sizes.
    int HELP_DRAW_WRAPPED_STRING_FONT_SIZE = 17;
    int HELP_SCREEN2_POWER_UP_TEXT_FONT_SIZE = 25;
    int HELP_SCREEN3_TEXT_FONT_SIZE = 25;
    int HELP_SCREEN4_TEXT_FONT_SIZE = 25;
    int HELP_SCREEN3_ZONE_TEXT_FONT_SIZE = 15;

    // Bottom row and arrows.
    int HELP_PAGE_INDICATOR_NORMAL_X_PADDING = 37;
    int HELP_PAGE_INDICATOR_NORMAL_START_X = 547;
    std::vector<int> HELP_PAGE_INDICATOR_HIGHLIGHTER_X = {547, 584, 621, 658};
    int HELP_PAGE_INDICATOR_NORMAL_Y = 672;
    int HELP_CHECKBOX_X = 30;
    int HELP_CHECKBOX_Y = 672;
    int HELP_CHECKBOX_ARROW_X = 36;
    int HELP_CHECKBOX_ARROW_Y = 678;
    int HELP_ENABLE_TUTORIAL_TEXT_X = 70;
    int HELP_ENABLE_TUTORIAL_TEXT_Y = 695;
    int HELP_ENABLE_TUTORIAL_TEXT_SIZE = 25;
    int HELP_VELMORA_COPYRIGHT_TEXT_X = 1200;
    // A release strictly inside flips the tutorial choice.
    int HELP_CHECKBOX_TOUCH_X = 22;
    int HELP_CHECKBOX_TOUCH_Y = 678;
    int HELP_CHECKBOX_TOUCH_W = 228;
    int HELP_CHECKBOX_TOUCH_H = 45;
    int HELP_TUTORIAL_SCREEN_ARROW_PADDING_X = 70;

    // About screen.
    Bounds aboutBounds{5, 192, 1280, 458};
    int ABOUT_DRAW_WRAPPED_STRING_FONT_SIZE = 22;
    int ABOUT_FB_ICON_X = 525;
    int ABOUT_FB_ICON_Y = 557;
    int ABOUT_RATEUS_ICON_X = 685;
    int ABOUT_RATEUS_ICON_Y = 557;
    int ABOUT_LIKEUS_TEXT_PADDING = 10;

    // Statistics rows; START_ACHIVMENT_WIDTH is the values' right end.
    double START_ACHIVMENT_X = 300;
    double START_ACHIVMENT_Y = 245;
    double ACHIVMENT_Y_PADDING = 70;
    double START_ACHIVMENT_WIDTH = 1000;
    int STATS_TEXT_FONT = 25;

    // Sizes the help screen's bitmap-font text area, which stays empty.
    Bounds helpBounds{5, 202, 1280, 344};

    // Fills the family for a profile; `c` is the table being filled, whose
    // geometry and earlier families are already in place.
    void fill(Profile p, const Constants& c);

    bool operator==(const HelpLayout&) const = default;
};
