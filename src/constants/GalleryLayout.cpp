/*
 * Positions and tunes the picture galleries, their viewers and the Hall of Fame welcome screen for
 * one screen profile. Values come from per-profile rows, from reference values scaled through
 * Derive, from the geometry itself, or from fields set earlier in the same call. The geometry is
 * read from the table being filled, so it must be in place first. Order matters inside as well:
 * the strip's top and the welcome touch box are set before the fields measured from them.
 */
#include "constants/GalleryLayout.h"

#include "constants/Constants.h"

// Columns: 1280x752, 1280x720, 1280x800, 960x540, 1024x552, 800x480,
// 1920x1080, 1024x600.
void GalleryLayout::fill(Profile p, const Constants& c) {
    const Geometry& g = c;
    // A fresh object holds the 1280x720 defaults, so changing one of the defaults read through ref
    // also moves the values scaled from it on other profiles.
    const GalleryLayout ref;
    const Derive d(p, g);
    const double s = g.STATUS_BAR_ADJ_Y;
    const double t = g.TRANSFORM_Y;
    const double r = g.PER_RATIO_Y;
    const double w = g.CANVAS_WIDTH;
    const double h = g.CANVAS_HEIGHT;
    const double m = g.MIDLET_HEIGHT;

    // Carousel: 800x480 divides by 480, not 1280, which makes it the fastest.
    CONST_SCROLLING_ITEM_CONTAINER_SPEED =
        row(p, {0.3 * w / 1280, 0.3 * w / 1280, 0.3 * w / 1280, 0.5 * w / 1280, 0.5 * w / 1280,
                0.3 * w / 480, 0.3 * w / 1280, 0.5 * w / 1280});
    HOF_MAIN_IMG_DRAG_RESTRICT_AMOUNT = row(p, {5, 5, 5, 4, 4, 15, 30, 4});
    HOF_NUMBER_OF_ITEMS_IN_VIEW = 3;
    HALL_OF_FAME_MAIN_SCROLL_AMT = 1;
    LARGE_IMG_SCROLER_SCROLL_AMT = row(p, {5, 5, 5, 5, 5, 4, 4, 5});
    HOF_LARGE_SCREEN_ARROW_MOVING_INCREASE_BY_Y = row(p, {10, 10, 10, 5, 5, 5, 5, 5});

    // Slot 0 of the card strips lies left of the frame's opening: minus the
    // card pitch, plus the opening's margin.
    HALL_OF_FAME_MAIN_IMG_GAP = p == Profile::P1920x1080 ? 70 : 30;
    const double gap = HALL_OF_FAME_MAIN_IMG_GAP;
    // With a gap of 30, the 1280x720 column gives -(300 + 30) + 178 = -152, so the next slot, one
    // pitch of 330 further on, starts at the margin, 178.
    HALL_OF_FAME_MAIN_IMG_X =
        row(p, {-(300 + gap) + 178, -(300 + gap) + 178, -(300 + gap) + 178, -(205 + gap) + 162,
                -(226 + gap) + 162, -(182 + gap) + 125, -(410 + gap) + 375, -(226 + gap) + 162});
    // All columns are computed whatever the profile, with the current profile's s, m and r; only
    // the selected one is meaningful.
    HALL_OF_FAME_MAIN_IMG_Y =
        row(p, {m / 2 - 400 + 200 + s, 132 + s, m / 2 - 400 * r + 180 + s, m / 2 - 300 + 150,
                m / 2 - 300 + 124 + s / 2 + s, 110 + s, m / 2 - 540 + 230 + s / 2 + s,
                m / 2 - 300 + 124 + s / 2 + s});
    HOF_SCROLLER_TOUCH_AREA_X = row(p, {157, 157, 157, 144, 142, 100, 300, 142});
    HOF_SCROLLER_TOUCH_AREA_Y = row(p, {130, 130, 130, 111, 125, 100, 237, 125});
    HOF_SCROLLER_TOUCH_AREA_W = row(p, {960, 960, 960, 677, 740, 600, 1322, 740});
    HOF_SCROLLER_TOUCH_AREA_H = row(p, {630, 630, 630, 321, 480, 340, 860, 480});

    // Marks and arrows stand at fixed offsets below the strip's top, scaled
    // as each set's cards are.
    const double markDrop = row(p, {363, 363, 363, 248, 272, 222, 496, 272});
    // The 1280 sets give 1; 800x480 gives 222 / 363, about 0.61, which turns the mark offsets 16
    // and 72 into 10 and 44.
    const double cardScale = markDrop / 363;
    HOF_MAIN_IMG_QUIB_Y = HALL_OF_FAME_MAIN_IMG_Y + markDrop;
    HOF_MAIN_IMG_QUIB_PADDING_X = row(p, {56, 56, 56, 38, 42, 32, 77, 42});
    HOF_MAIN_IMG_QUIB_X = std::round(ref.HOF_MAIN_IMG_QUIB_X * cardScale);
    BONUS_SCREEN_MAIN_IMG_QUIB_X = std::round(ref.BONUS_SCREEN_MAIN_IMG_QUIB_X * cardScale);
    SCROLLER_ARROW_X = d.len(ref.SCROLLER_ARROW_X);
    // The field is an int, so any fraction in the strip's top is cut off here, while the marks' y
    // keeps it.
    SCROLLER_ARROW_Y = HALL_OF_FAME_MAIN_IMG_Y + std::round(220 * cardScale);

    HALL_OF_FAME_BACK_BUTTON_X = row(p, {22, 22, 22, 22, 22, 10, 10, 22});
    HALL_OF_FAME_BACK_BUTTON_Y =
        row(p, {22 + s, 22 + s, 22 + s, 22 + s, 22 + s, 10 + s, 20, 22 + s});
    // Shared by 960x540 and both 1024 sets: measured from the right and bottom edges, so a canvas
    // 960 wide gives 814.
    const double cornerX = w - 144 - 2;
    const double cornerY = h - 147 + t;
    HALL_OF_FAME_BONUS_BUTTON_X =
        row(p, {1083, 1083, 1083, cornerX, cornerX, w - 110, d.x(1083), cornerX});
    HALL_OF_FAME_BONUS_BUTTON_Y = row(
        p, {545 + t, 545 + t, (545 + t + t / 2) * r, cornerY, cornerY, h - 110, d.y(545), cornerY});

    HEADING_HALL_OF_FAME_TEXT_X = w / 2;
    HEADING_HALL_OF_FAME_TEXT_Y = d.yTop(80);
    HEADING_BONUS_SCREEN_TEXT_X = w / 2;
    HEADING_BONUS_SCREEN_TEXT_Y = HEADING_HALL_OF_FAME_TEXT_Y;
    HOF_WELCOME_TEXT_FONT_SIZE = d.len(ref.HOF_WELCOME_TEXT_FONT_SIZE);
    VELMORA_COPYRIGHT_TEXT_HOF_X = d.len(ref.VELMORA_COPYRIGHT_TEXT_HOF_X);
    VELMORA_COPYRIGHT_TEXT_HOF_Y =
        row(p, {h - 50, h - s - 50, (h - 50) * r, d.yTop(670), h - 59 + s / 2, d.yTop(670),
                d.yTop(670), h - 59 + s / 2});

    // Viewers: the resting small-picture strip lies at or below the bottom.
    HOF_LARGE_SCREEN_ARROW_Y =
        row(p, {h - 50, h - 50, h - 2, h - 43, h - 43, h - 40, h - 80, h - 43});
    HOF_LARGE_SCREEN_ARROW_MOVING_MAX_Y =
        row(p, {516 + s, 498 + s, 570 + s, 385, 430, 350, 750, 430});
    // Must be at least the tab's distance from the bottom, or the resting strip would show:
    // 1920x1080 has 80 against 100, leaving it 20 below the edge.
    HOF_ARROW_PADDING_Y = row(p, {50, 50, 50, 50, 50, 50, 100, 50});

    // Welcome screen: the tick, its label and the prompt keep their places
    // relative to the tick's touch box.
    HOF_WELCOME_ARROW_BOX_X = row(p, {35, 35, 35, 60, 40, 42, 130, 40});
    HOF_WELCOME_ARROW_BOX_Y = row(p, {650 + t, 650 + t, 650 + t, 435, 548, 414, 904, 548});
    HOF_WELCOME_ARROW_BOX_WIDTH = row(p, {250, 250, 250, 210, 250, 180, 365, 250});
    HOF_WELCOME_ARROW_BOX_HEIGHT = row(p, {50, 50, 50, 80, 30, 22, 70, 30});
    // Offsets from the box set just above, so moving the box carries the tick and label along; in
    // the reference layout 35 + 21 gives 56.
    HOF_WELCOME_ARROW_X = HOF_WELCOME_ARROW_BOX_X + d.len(21);
    HOF_WELCOME_ARROW_Y = HOF_WELCOME_ARROW_BOX_Y + d.len(4);
    HOF_WELCOME_DO_NOT_SHOW_X = HOF_WELCOME_ARROW_BOX_X + d.len(52);
    HOF_WELCOME_DO_NOT_SHOW_Y = HOF_WELCOME_ARROW_BOX_Y + d.len(16);
    HOF_DO_SHOW_FONT_SIZE = d.len(ref.HOF_DO_SHOW_FONT_SIZE);
    HOF_WELCOME_TAP_TO_CONT_X = d.x(ref.HOF_WELCOME_TAP_TO_CONT_X);
    HOF_WELCOME_TITLE_X = d.x(ref.HOF_WELCOME_TITLE_X);
    HOF_WELCOME_TITLE_Y = d.y(ref.HOF_WELCOME_TITLE_Y);
    HOF_WELCOME_TEXT_BOUND = d.box(ref.HOF_WELCOME_TEXT_BOUND);
}
