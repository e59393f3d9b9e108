#include "constants/LevelScreensLayout.h"

#include <cmath>

#include "constants/Constants.h"

// Columns: 1280x752, 1280x720, 1280x800, 960x540, 1024x552, 800x480,
// 1920x1080, 1024x600.
void LevelScreensLayout::fill(Profile p, const Constants& c) {
    const Geometry& g = c;
    const LevelScreensLayout ref;
    const Derive d(p, g);
    const double s = g.STATUS_BAR_ADJ_Y;
    const double t = g.TRANSFORM_Y;
    const double r = g.PER_RATIO_Y;
    const double m = g.MIDLET_HEIGHT;

    // Loading screen: the level line is measured from the real canvas
    // bottom; its text box lies on the strip centred on the design space.
    LOADING_CUP_X = d.x(ref.LOADING_CUP_X);
    LOADING_CUP_Y = row(p, {7 + t + s + s - g.ADJUSTMENT_Y, 10 + t + s + s - g.ADJUSTMENT_Y,
                            10 + t + s + s - g.ADJUSTMENT_Y, 37, 40 + s, 32, 75, 40 + s});
    LOADING_LEVEL_TEXT_X = d.x(ref.LOADING_LEVEL_TEXT_X);
    LOADING_LEVEL_TEXT_Y = row(p, {m - 40 + s, m - 40 + s, m - 40 * r, m - 40 + s, m - 30 + s,
                                   m - 33 + s, m - 80 + s, 546 + s});
    LOADING_SCREEN_TEXT_BOX_BOUND = d.centreBox(ref.LOADING_SCREEN_TEXT_BOX_BOUND);
    LOADING_STRIP_TEXT_FONT_SIZE = d.len(ref.LOADING_STRIP_TEXT_FONT_SIZE);
    TIME_DELAY_FOR_LOADING = 2000;

    // Zone intro. The box's start and final y carry the status bar (except
    // on 960x540), so its drawn path is the same with or without one.
    MANAGER_SCREEN_PLAYER_INTRO_BOX_X = d.x(ref.MANAGER_SCREEN_PLAYER_INTRO_BOX_X);
    MANAGER_SCREEN_PLAYER_INTRO_BOX_Y = row(p, {-332, -380, -332, -287, -239, -240, -562, -287});
    MANAGER_SCREEN_PLAYER_INTRO_BOX_FINAL_Y = row(p, {13, -35, 13, -35, 13, -15, -60, -35});
    MANAGER_SCREEN_PLAYER_INTRO_BOX_DOWN_SPEED = row(p, {2, 2, 2, 2, 2, 1, 2, 2});
    MANAGER_SCREEN_PLAYER_INTRO_BOX_UP_SPEED = 1;
    MANAGER_SCREEN_MODEL_IMG_X_PADDING = d.len(ref.MANAGER_SCREEN_MODEL_IMG_X_PADDING);
    MANAGER_SCREEN_MODEL_IMG_Y_PADDING = d.len(ref.MANAGER_SCREEN_MODEL_IMG_Y_PADDING);
    MANAGER_SCREEN_QUIB_WHITE_START_X = d.len(ref.MANAGER_SCREEN_QUIB_WHITE_START_X);
    MANAGER_SCREEN_QUIB_WHITE_PADDING_X = d.len(ref.MANAGER_SCREEN_QUIB_WHITE_PADDING_X);
    MANAGER_SCREEN_QUIB_WHITE_Y = d.len(ref.MANAGER_SCREEN_QUIB_WHITE_Y);
    // x, width and height absolute, y from the sliding box's y; the box is
    // drawn shifted and the text not.
    const Bounds& intro = ref.MANAGER_SCREEN_INTROBOX_BOUND;
    const Bounds scaledIntro(d.x(intro.x), d.len(intro.y), d.len(intro.width), d.len(intro.height));
    const Bounds intro1024 =
        makeBounds(scaledIntro.x, 73 - s, scaledIntro.width, scaledIntro.height);
    MANAGER_SCREEN_INTROBOX_BOUND =
        rowBounds(p, {Bounds(837, 75, 263, 253), intro, makeBounds(837, 75 - t / 2, 263, 250),
                      scaledIntro, intro1024, scaledIntro, scaledIntro, intro1024});
    MANAGER_SCREEN_STRIP_BOUND = d.centreBox(ref.MANAGER_SCREEN_STRIP_BOUND);
    MANAGER_SCREEN_DRAW_WRAPPED_STRING_FONT_SIZE =
        d.len(ref.MANAGER_SCREEN_DRAW_WRAPPED_STRING_FONT_SIZE);
    MANAGER_PLAY_BTN_Y =
        row(p, {800 - 30, 720 - 35, 800 - 75 + s, g.CANVAS_HEIGHT - 19, g.CANVAS_HEIGHT - 67 + s,
                g.CANVAS_HEIGHT - 20, g.CANVAS_HEIGHT - 50, g.CANVAS_HEIGHT - 67 + s});
    TIME_DELAY_FOR_MANAGER_PLAY_TAB = 300;

    // Tutorial: the page picture is drawn with its top on the canvas top,
    // and the text boxes are unshifted offsets from it.
    GAME_TUTORIAL_SCREEN1_BOX1_BOUND = d.offsetBox(ref.GAME_TUTORIAL_SCREEN1_BOX1_BOUND);
    GAME_TUTORIAL_SCREEN1_BOX2_BOUND = d.offsetBox(ref.GAME_TUTORIAL_SCREEN1_BOX2_BOUND);
    GAME_TUTORIAL_SCREEN1_BOX3_BOUND = d.offsetBox(ref.GAME_TUTORIAL_SCREEN1_BOX3_BOUND);
    GAME_TUTORIAL_SCREEN2_BOX1_BOUND = d.offsetBox(ref.GAME_TUTORIAL_SCREEN2_BOX1_BOUND);
    GAME_TUTORIAL_SCREEN2_BOX2_BOUND = d.offsetBox(ref.GAME_TUTORIAL_SCREEN2_BOX2_BOUND);
    GAME_TUTORIAL_SCREEN2_BOX3_BOUND = d.offsetBox(ref.GAME_TUTORIAL_SCREEN2_BOX3_BOUND);
    GAME_TUTORIAL_SCREEN3_BOX1_BOUND = d.offsetBox(ref.GAME_TUTORIAL_SCREEN3_BOX1_BOUND);
    GAME_TUTORIAL_SCREEN3_BOX2_BOUND = d.offsetBox(ref.GAME_TUTORIAL_SCREEN3_BOX2_BOUND);
    GAME_TUTORIAL_SCREEN3_BOX3_BOUND = d.offsetBox(ref.GAME_TUTORIAL_SCREEN3_BOX3_BOUND);
    GAME_TUTORIAL_DRAW_WRAPPED_STRING_FONT_SIZE =
        d.len(ref.GAME_TUTORIAL_DRAW_WRAPPED_STRING_FONT_SIZE);
    GAME_TUTORIAL_TAP_HAND_X = d.x(ref.GAME_TUTORIAL_TAP_HAND_X);
    const double handOnPage = s + d.len(ref.GAME_TUTORIAL_TAP_HAND_Y);
    GAME_TUTORIAL_TAP_HAND_Y = row(p, {446 + t, 446 + t, (446 + s + t) * r, handOnPage, handOnPage,
                                       handOnPage, handOnPage, handOnPage});
    TUTORIAL_DO_NOT_SHOW_Y = row(p, {20 + s, 42, 22 + s, 80, 90 - s, 69, 165, 90 - s});
    TUTORIAL_DO_NOT_SHOW_FONT_SIZE = d.len(ref.TUTORIAL_DO_NOT_SHOW_FONT_SIZE);
    GAME_TUTORIAL_ARROW_BOX_X = row(p, {53, 53, 53, 94, 67, 50, 168, 67});
    GAME_TUTORIAL_ARROW_BOX_Y = row(p, {699, 651, 699, 452, 536, 379, 880, 488});
    GAME_TUTORIAL_ARROW_BOX_WIDTH = row(p, {270, 270, 270, 180, 210, 170, 380, 210});
    GAME_TUTORIAL_ARROW_BOX_HEIGHT = row(p, {40, 40, 40, 35, 35, 50, 60, 35});
    // The tick sits inside its touch box as on the reference. Off the 1280
    // sets the pages' box (40 units square, the tick 8 in from its corner)
    // is centred in the touch box's height and the text starts just right of
    // it, since there the text and the touch box lie apart from the
    // reference's proportions.
    GAME_TUTORIAL_ARROW_X = GAME_TUTORIAL_ARROW_BOX_X + d.len(15);
    GAME_TUTORIAL_ARROW_Y =
        isWide1280(p) ? GAME_TUTORIAL_ARROW_BOX_Y + 17
                      : std::round(GAME_TUTORIAL_ARROW_BOX_Y +
                                   (GAME_TUTORIAL_ARROW_BOX_HEIGHT - d.len(40)) / 2 + d.len(8));
    TUTORIAL_DO_NOT_SHOW_X =
        isWide1280(p) ? ref.TUTORIAL_DO_NOT_SHOW_X : GAME_TUTORIAL_ARROW_X + d.len(40);

    // Result screen: over the result picture, centred on the real canvas.
    STATS_LIST_X = d.x(ref.STATS_LIST_X);
    STATS_NEXT_X = d.x(ref.STATS_NEXT_X);
    STATS_REPLAY_X = d.x(ref.STATS_REPLAY_X);
    STATS_LEFT_TAB_X = d.x(ref.STATS_LEFT_TAB_X);
    STATS_RIGHT_TAB_X = d.x(ref.STATS_RIGHT_TAB_X);
    const double buttonRow = m / 2 + s - 14;
    STATS_LIST_Y = row(p, {buttonRow, m / 2 - 14, buttonRow, buttonRow, buttonRow, buttonRow,
                           m / 2 - 25, buttonRow});
    STATS_NEXT_Y = STATS_LIST_Y;
    STATS_REPLAY_Y = p == Profile::P1920x1080 ? STATS_LIST_Y : buttonRow;
    STATS_TAB_Y = STATS_REPLAY_Y;
    STATS_SCREEN_LEFT_BTN_TEXT_BOUND = d.midBox(ref.STATS_SCREEN_LEFT_BTN_TEXT_BOUND);
    STATS_SCREEN_RIGHT_BTN_TEXT_BOUND = d.midBox(ref.STATS_SCREEN_RIGHT_BTN_TEXT_BOUND);
    STATS_SCREEN_RIGHT_BLANK_BTN_TEXT_BOUND = d.midBox(ref.STATS_SCREEN_RIGHT_BLANK_BTN_TEXT_BOUND);
    STATS_TAB_TEXT_FONT = d.len(ref.STATS_TAB_TEXT_FONT);
    STATS_SCREEN_TEXT_BOX_BOUND = d.midBox(ref.STATS_SCREEN_TEXT_BOX_BOUND);
    STATS_BOX_TEXT_FONT_SIZE = d.len(ref.STATS_BOX_TEXT_FONT_SIZE);
    STATS_SCORE_TEXT_X = d.x(ref.STATS_SCORE_TEXT_X);
    STATS_SCORE_X = d.x(ref.STATS_SCORE_X);
    STATS_SCORE_TEXT_Y = d.mid(ref.STATS_SCORE_TEXT_Y);
    STATS_TEXT_PADDING_Y = d.len(ref.STATS_TEXT_PADDING_Y);
    STATS_TEXT_FONT_SIZE = d.len(ref.STATS_TEXT_FONT_SIZE);

    // Lose screen: only the fallback set carries the status bar in its
    // limits.
    LOSE_Y = row(p, {-1002, -1002, -1002, -1002, -1002, -1002, -1080, -1002});
    LOSE_IMG_MAX_Y = row(p, {-10, -10, -10 + s, -10, -10, -10, -10, -10});
    LOSE_IMG_MIN_Y = row(p, {1, 1, 1 + s, 1, 1, 1, 1, 1});
    TIME_UP_COL = row(p, {6, 6, 6, 4, 6, 4, 4, 6});
    TIME_UP_ROW = row(p, {2, 2, 2, 3, 2, 3, 3, 2});
    GAME_OVR_COL = row(p, {11, 11, 11, 2, 11, 2, 2, 11});
    GAME_OVR_ROW = row(p, {1, 1, 1, 6, 1, 6, 6, 1});
}
