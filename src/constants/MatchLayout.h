#pragma once
// The heads-up display of the table screen during play: the countdown watch
// and its seconds, the power bar, both meters, the pause and power buttons
// with their "∞" boxes, the turn texts, the score line, the combo message and
// the floating score. "Shifted" elements are drawn at y minus the status-bar
// shift; the device-font boxes are not, which is why some y values carry a
// minus-shift term.
#include "constants/Profile.h"

struct Constants;

struct MatchLayout {
    double TIMER_X = 12;
    double TIMER_Y = 150;
    int GAME_TIMER_VIBRATE = 5;
    double TIMER_TEXT_X_PADDING = 5;
    double TIMER_TXT_PADDING_Y = 34;
    int IN_GAME_FONT_STRING_WIDTH = 100;
    int IN_GAME_FONT_STRING_HEIGHT = 50;
    int IN_GAME_FONT_SIZE = 30;

    double VELOCITY_BAR_X = 845;
    double VELOCITY_BAR_Y = 170;

    double TOXICITY_BAR_X = 12;
    double TOXICITY_BAR_Y = 20;
    double AI_TOXICITY_FILL_X = 10;
    double AI_TOXICITY_FILL_Y = 12;
    double USER_TOXICITY_FILL_X = 10;
    double USER_TOXICITY_FILL_Y = 12;

    // The pause button's margins from the right edge and from its bottom
    // line; the intro's Play tab and the lose buttons use them too.
    double PAUSE_X = 2;
    double PAUSE_Y = 2;
    int PAUSE_BTN_Y = 720;

    double GAMEPLAY_TIMEBONUS_ICON_X = 137;
    double GAMEPLAY_TIMEBONUS_ICON_Y = 0;
    double GAMEPLAY_AUTOCLEAR_ICON_X = 1143;  // right edge of its frame
    double GAMEPLAY_AUTOCLEAR_ICON_Y = 0;
    double GAMEPLAY_TIMEBONUS_INFINITY_STRING_X = 243;
    double GAMEPLAY_AUTOCLEAR_INFINITY_STRING_X = 938;
    double GAMEPLAY_TIMEBONUS_STRING_Y = 20;
    double GAMEPLAY_AUTOCLEAR_STRING_Y = 20;
    int PADDING_AUTOCLEAR_Y = 3;
    int IN_GAME_INFINITY_FONT_SIZE = 40;

    int TURN_TEXT_Y = 50;  // above the middle line
    int YOUR_TURN_FONT_SIZE = 35;
    double TITLE_SCORE_PADDING = 50;
    int COMBO_MSG_PADDING_Y = 170;  // above the bottom
    int COMBO_MSG_FONT_SIZE = 30;
    int FLOATING_SCORE_PADDING_Y = 0;

    // Fills the family for a profile; `c` is the table being filled, whose
    // geometry and earlier families are already in place.
    void fill(Profile p, const Constants& c);

    bool operator==(const MatchLayout&) const = default;
};
