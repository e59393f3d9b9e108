#include "constants/HelpLayout.h"

#include "constants/Constants.h"

namespace {

// A page box: an offset from the page picture, which is drawn shifted while
// the box is not, so the status bar comes off its y.
Bounds pageBox(const Derive& d, const Bounds& b, double shift) {
    const Bounds scaled = d.offsetBox(b);
    return makeBounds(scaled.x, scaled.y - shift, scaled.width, scaled.height);
}

}  // namespace

// Columns: 1280x752, 1280x720, 1280x800, 960x540, 1024x552, 800x480,
// 1920x1080, 1024x600.
void HelpLayout::fill(Profile p, const Constants& c) {
    const Geometry& g = c;
    const HelpLayout ref;
    const Derive d(p, g);
    const double s = g.STATUS_BAR_ADJ_Y;
    const double t = g.TRANSFORM_Y;
    const double r = g.PER_RATIO_Y;
    const double w = g.CANVAS_WIDTH;
    const double h = g.CANVAS_HEIGHT;
    const double half = g.CANVAS_HALF_WIDTH;

    HEADING_HELP_TEXT_Y = row(p, {105 + s, 105 + s, 105 + s, 80 + s, 80 + s, 60, 160, 80 + s});
    HEADING_HELP_TEXT_X = row(p, {650, 650, 650, w / 2, 510, 405, half + 40, 510});
    HEADING_ABOUT_X = HEADING_HELP_TEXT_X;
    HEADING_ACHIEVEMENT_X = row(p, {650, 650, 650, w / 2, 520, 405, half + 40, 520});
    TITLE_FONT = row(p, {35, 35, 35, 30, 29, 21, 55, 29});

    HELP_SCREEN1_BOX_1_BOUND = pageBox(d, ref.HELP_SCREEN1_BOX_1_BOUND, s);
    HELP_SCREEN1_BOX_2_BOUND = pageBox(d, ref.HELP_SCREEN1_BOX_2_BOUND, s);
    HELP_SCREEN2_BOX_1_BOUND = pageBox(d, ref.HELP_SCREEN2_BOX_1_BOUND, s);
    HELP_SCREEN2_BOX_2_BOUND = pageBox(d, ref.HELP_SCREEN2_BOX_2_BOUND, s);
    HELP_SCREEN2_BOX_3_BOUND = pageBox(d, ref.HELP_SCREEN2_BOX_3_BOUND, s);
    HELP_SCREEN2_BOX_4_BOUND = pageBox(d, ref.HELP_SCREEN2_BOX_4_BOUND, s);
    HELP_SCREEN2_BOX_5_BOUND = pageBox(d, ref.HELP_SCREEN2_BOX_5_BOUND, s);
    HELP_SCREEN3_BOX_1_BOUND = pageBox(d, ref.HELP_SCREEN3_BOX_1_BOUND, s);
    HELP_SCREEN4_BOX_1_BOUND = pageBox(d, ref.HELP_SCREEN4_BOX_1_BOUND, s);
    // The power-up heading is a wrapped text over the page as well, so it
    // takes the status bar off its y like the boxes.
    HELP_SCREEN2_POWER_UP_TEXT_X = d.len(ref.HELP_SCREEN2_POWER_UP_TEXT_X);
    HELP_SCREEN2_POWER_UP_TEXT_Y = d.len(ref.HELP_SCREEN2_POWER_UP_TEXT_Y) - s;
    HELP_SCREEN2_POWER_UP_TEXT_WIDTH = d.len(ref.HELP_SCREEN2_POWER_UP_TEXT_WIDTH);
    HELP_SCREEN2_POWER_UP_TEXT_HEIGHT = d.len(ref.HELP_SCREEN2_POWER_UP_TEXT_HEIGHT);

    // Labels are drawn shifted like the page, so they keep plain offsets.
    HELP_SCORE_TEXT_Y = d.len(ref.HELP_SCORE_TEXT_Y);
    HELP_SCREEN3_ZONE1_TEXT_X = d.len(ref.HELP_SCREEN3_ZONE1_TEXT_X);
    HELP_SCREEN3_ZONE1_TEXT_Y = d.len(ref.HELP_SCREEN3_ZONE1_TEXT_Y);
    HELP_SCREEN3_ZONE2_TEXT_X = d.len(ref.HELP_SCREEN3_ZONE2_TEXT_X);
    HELP_SCREEN3_ZONE2_TEXT_Y = d.len(ref.HELP_SCREEN3_ZONE2_TEXT_Y);
    HELP_SCREEN3_ZONE3_1_TEXT_X = d.len(ref.HELP_SCREEN3_ZONE3_1_TEXT_X);
    HELP_SCREEN3_ZONE3_2_TEXT_X = d.len(ref.HELP_SCREEN3_ZONE3_2_TEXT_X);
    HELP_SCREEN3_ZONE3_3_TEXT_X = d.len(ref.HELP_SCREEN3_ZONE3_3_TEXT_X);
    HELP_SCREEN3_ZONE3_TEXT_Y = d.len(ref.HELP_SCREEN3_ZONE3_TEXT_Y);

    HELP_DRAW_WRAPPED_STRING_FONT_SIZE = row(p, {17, 17, 17, 13, 15, 11, 27, 15});
    HELP_SCREEN2_POWER_UP_TEXT_FONT_SIZE = row(p, {25, 25, 25, 15, 17, 13, 25, 17});
    HELP_SCREEN3_TEXT_FONT_SIZE = row(p, {25, 25, 25, 16, 20, 15, 35, 20});
    HELP_SCREEN4_TEXT_FONT_SIZE = row(p, {25, 25, 25, 16, 20, 16, 35, 20});
    HELP_SCREEN3_ZONE_TEXT_FONT_SIZE = row(p, {15, 15, 15, 10, 15, 15, 20, 15});
    HELP_ENABLE_TUTORIAL_TEXT_SIZE = row(p, {25, 25, 25, 15, 22, 20, 38, 22});
    ABOUT_DRAW_WRAPPED_STRING_FONT_SIZE = row(p, {22, 22, 22, 16, 18, 14, 35, 18});

    // Page dots: the first one two and a half pitches left of the middle,
    // worked in reals and cut once.
    const double pitch = row(p, {37, 37, 37, 31, 35, 36, 50, 35});
    HELP_PAGE_INDICATOR_NORMAL_X_PADDING = pitch;
    const double dotStart =
        row(p, {half - 2 * pitch - pitch / 2, half - 2 * pitch - pitch / 2,
                half - 2 * pitch - pitch / 2, 15 + half - (2 * pitch + pitch / 2),
                half - (2 * 31 + pitch / 2), half - (2 * 26 + pitch / 2),
                half - (2 * 31 + pitch / 2), half - (2 * 31 + pitch / 2)});
    HELP_PAGE_INDICATOR_NORMAL_START_X = dotStart;
    HELP_PAGE_INDICATOR_HIGHLIGHTER_X.assign(4, 0);
    for (int k = 0; k < 4; ++k) {
        HELP_PAGE_INDICATOR_HIGHLIGHTER_X[k] =
            HELP_PAGE_INDICATOR_NORMAL_START_X + k * HELP_PAGE_INDICATOR_NORMAL_X_PADDING;
    }
    const double panel = c.TRANSPARENT_Y;
    HELP_PAGE_INDICATOR_NORMAL_Y = row(p, {672 + t, 672 + t, panel + 480 + 20, panel + 370,
                                           panel + 405, panel + 340, panel + 732, panel + 429});
    HELP_TUTORIAL_SCREEN_ARROW_PADDING_X = row(p, {70, 70, 70, 70, 70, 12, 70, 70});

    // Check box row; on the fallback set it follows the real height.
    HELP_CHECKBOX_X = row(p, {30, 30, 30, 30, 30, 30, 100, 30});
    HELP_CHECKBOX_Y = row(p, {672 + t, 672, (670 + t) * r, 510, 575, h - 30, 1005, 550});
    const bool plainTick = isWide1280(p);
    HELP_CHECKBOX_ARROW_X = HELP_CHECKBOX_X + (plainTick ? 6 : d.len(6));
    HELP_CHECKBOX_ARROW_Y = HELP_CHECKBOX_Y + (plainTick ? 6 : d.len(6));
    HELP_ENABLE_TUTORIAL_TEXT_X = HELP_CHECKBOX_X + (p == Profile::P1920x1080 ? 60 : d.len(40));
    const double labelBelowBox = HELP_CHECKBOX_Y + d.len(23);
    HELP_ENABLE_TUTORIAL_TEXT_Y =
        row(p, {HELP_CHECKBOX_Y + 23.0, HELP_CHECKBOX_Y + 23.0, HELP_CHECKBOX_Y + 21.0,
                labelBelowBox, labelBelowBox, h - 15, g.MIDLET_HEIGHT - 42.0, labelBelowBox});
    // The brand notice ends where the label starts, mirrored, on the 1024
    // sets, 800x480 and 1920x1080.
    const double noticeEnd = w - HELP_ENABLE_TUTORIAL_TEXT_X;
    HELP_VELMORA_COPYRIGHT_TEXT_X =
        row(p, {w - 80, w - 80, w - 80, w - 50, noticeEnd, noticeEnd, noticeEnd, noticeEnd});
    HELP_CHECKBOX_TOUCH_X = row(p, {22, 22, 22, 22, 22, 30, 90, 22});
    HELP_CHECKBOX_TOUCH_Y = row(
        p, {658 + t, HELP_CHECKBOX_ARROW_Y + 0.0, HELP_CHECKBOX_Y - 15.0, 515, 563, 450, 990, 563});
    HELP_CHECKBOX_TOUCH_W = row(p, {228, 228, 228, 180, 228, 150, 320, 228});
    HELP_CHECKBOX_TOUCH_H = row(p, {45, 45, 45, 45, 45, 45, 65, 45});

    // About: the text box is unshifted; the two buttons stand a fixed
    // distance above its bottom edge. On 800x480 the box reaches down to the
    // floor strip, so the buttons stand higher there and their white labels
    // stay on the dark panel.
    const Bounds& about = ref.aboutBounds;
    const double aboutY1024 = 183 - s;
    aboutBounds =
        rowBounds(p, {makeBounds(5, 192 + t - s, w, h - 262), makeBounds(5, 192 + t, w, h - 262),
                      makeBounds(5, (192 + t) * r - s, w, h - 262),
                      makeBounds(d.len(about.x), d.yCanvas(about.y), w, h - d.len(262)),
                      makeBounds(d.len(about.x), aboutY1024, w, h - d.len(262)),
                      makeBounds(0, 125, w + 10, h - 180),
                      makeBounds(d.len(about.x), d.yCanvas(about.y), w, h - d.len(262)),
                      makeBounds(d.len(about.x), aboutY1024, w, h - d.len(262))});
    const double buttonsRise = d.len(73 + 20);
    const double aboutButtonsY =
        aboutBounds.y + aboutBounds.height -
        row(p, {93, 93, 93, buttonsRise, buttonsRise, 100, buttonsRise, buttonsRise});
    ABOUT_FB_ICON_X = d.x(ref.ABOUT_FB_ICON_X);
    ABOUT_FB_ICON_Y = aboutButtonsY;
    ABOUT_RATEUS_ICON_X = d.x(ref.ABOUT_RATEUS_ICON_X);
    ABOUT_RATEUS_ICON_Y = aboutButtonsY;
    ABOUT_LIKEUS_TEXT_PADDING = d.len(ref.ABOUT_LIKEUS_TEXT_PADDING);

    // Statistics rows.
    START_ACHIVMENT_X = d.x(ref.START_ACHIVMENT_X);
    START_ACHIVMENT_Y =
        row(p, {245 + t, 245, (245 + t) * r, d.y(245), d.y(245), d.y(245), d.y(245), d.y(245)});
    ACHIVMENT_Y_PADDING = d.height(ref.ACHIVMENT_Y_PADDING);
    START_ACHIVMENT_WIDTH = d.x(ref.START_ACHIVMENT_WIDTH);
    STATS_TEXT_FONT = row(p, {25, 25, 25, 20, 25, 22, 35, 25});

    helpBounds = makeBounds(d.len(5), d.yCanvas(202), w, h - d.len(376));
}
