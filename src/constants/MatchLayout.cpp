#include "constants/MatchLayout.h"

#include "constants/Constants.h"

// Columns: 1280x752, 1280x720, 1280x800, 960x540, 1024x552, 800x480,
// 1920x1080, 1024x600. Values with a row here carry behaviour or differ in
// kind between sets; the rest follow the reference through Derive.
void MatchLayout::fill(Profile p, const Constants& c) {
    const Geometry& g = c;
    const MatchLayout ref;
    const Derive d(p, g);
    const double s = g.STATUS_BAR_ADJ_Y;
    const double t = g.TRANSFORM_Y;
    const double r = g.PER_RATIO_Y;

    TIMER_X = d.x(ref.TIMER_X);
    TIMER_Y =
        row(p, {150 + t, 150, (130 + t) * r, d.y(150), d.y(150), d.y(150), d.y(150), d.y(150)});
    GAME_TIMER_VIBRATE = 5;
    TIMER_TEXT_X_PADDING = row(p, {5, 5, 5, -12, -6, -12, 25, -6});
    // The seconds box is drawn unshifted under a shifted watch, so the sets
    // with a status bar take it off here.
    TIMER_TXT_PADDING_Y = row(p, {34 - s, 34, 34 - s, 20, 27 - s, 23, 48, 27 - s});
    IN_GAME_FONT_STRING_WIDTH = 100;
    IN_GAME_FONT_STRING_HEIGHT = 50;
    IN_GAME_FONT_SIZE = d.len(ref.IN_GAME_FONT_SIZE);

    const double barInset = row(p, {435, 435, 435, 335, 350, 260, 630, 350});
    VELOCITY_BAR_X = g.CANVAS_WIDTH - barInset;
    VELOCITY_BAR_Y = row(p, {170 + t / 2, 170, 170 + t / 2, 170, 170 + 48, 108, 255, 170 + 48});

    TOXICITY_BAR_X = d.len(ref.TOXICITY_BAR_X);
    TOXICITY_BAR_Y = row(p, {20 + s, 20, 20 + s, d.y(20), d.y(20), d.y(20), d.y(20), d.y(20)});
    // The 1024 and 800x480 fill pictures lie flush with their frames.
    const double fillX = row(p, {10, 10, 10, d.len(10), 0, 0, d.len(10), 0});
    const double fillY = row(p, {12, 12, 12, d.len(12), 0, 1, d.len(12), 0});
    AI_TOXICITY_FILL_X = fillX;
    AI_TOXICITY_FILL_Y = fillY;
    USER_TOXICITY_FILL_X = fillX;
    USER_TOXICITY_FILL_Y = fillY;

    // 2 px from the right side and above the bottom line on every set.
    PAUSE_X = 2;
    PAUSE_Y = 2;
    // The bottom of the screen each set is named for; on the fallback set
    // the real screen's bottom.
    PAUSE_BTN_Y = row(p, {800, 720, 800 * r + s, 540, 600, 480, 1080, 600});

    // The two power buttons mirror each other about the middle.
    GAMEPLAY_TIMEBONUS_ICON_X = row(p, {137, 137, 137, 99, 100, 87, d.x(137), 100});
    GAMEPLAY_AUTOCLEAR_ICON_X = g.CANVAS_WIDTH - GAMEPLAY_TIMEBONUS_ICON_X;
    if (p == Profile::P960x540) GAMEPLAY_AUTOCLEAR_ICON_X = 861;
    GAMEPLAY_TIMEBONUS_ICON_Y = row(p, {18 + t - s, 0, 11 + s, 0, 0 + s, 0, 0, 0 + s});
    GAMEPLAY_AUTOCLEAR_ICON_Y = GAMEPLAY_TIMEBONUS_ICON_Y;
    GAMEPLAY_TIMEBONUS_INFINITY_STRING_X = GAMEPLAY_TIMEBONUS_ICON_X + d.len(106);
    GAMEPLAY_AUTOCLEAR_INFINITY_STRING_X = GAMEPLAY_AUTOCLEAR_ICON_X - d.len(205);
    GAMEPLAY_TIMEBONUS_STRING_Y = GAMEPLAY_TIMEBONUS_ICON_Y + d.len(20) - s;
    GAMEPLAY_AUTOCLEAR_STRING_Y = GAMEPLAY_AUTOCLEAR_ICON_Y + d.len(20) - s;
    PADDING_AUTOCLEAR_Y = d.len(ref.PADDING_AUTOCLEAR_Y);
    IN_GAME_INFINITY_FONT_SIZE = d.len(ref.IN_GAME_INFINITY_FONT_SIZE);

    TURN_TEXT_Y = d.height(ref.TURN_TEXT_Y);
    YOUR_TURN_FONT_SIZE = d.len(ref.YOUR_TURN_FONT_SIZE);
    // The score line's baseline stands this far above the zone-1 opponent's
    // top; elsewhere it is placed where the reference draws it (55 px below
    // the canvas top), since the opponents stand close to the top there.
    constexpr double kScoreBaseline = 55;
    const double scorePadding = c.AI_CHARATER_MARGIN_Y_LEVEL_1 - d.yTop(kScoreBaseline);
    TITLE_SCORE_PADDING =
        row(p, {50, 50, 50, scorePadding, scorePadding, scorePadding, scorePadding, scorePadding});
    COMBO_MSG_PADDING_Y = d.height(ref.COMBO_MSG_PADDING_Y);
    COMBO_MSG_FONT_SIZE = d.len(ref.COMBO_MSG_FONT_SIZE);
    FLOATING_SCORE_PADDING_Y = 0;
}
