#pragma once
// The two picture galleries (card strips with emblem marks, arrows, back and
// bonus buttons, headings and notice line), their full-screen viewers (pull
// tab and small-picture strip), the Hall of Fame welcome screen, and the
// tuning of the card carousel that all four strips use.
#include "constants/Profile.h"

struct Constants;

struct GalleryLayout {
    // Carousel tuning.
    double CONST_SCROLLING_ITEM_CONTAINER_SPEED = 0.3;  // px per ms
    double HOF_MAIN_IMG_DRAG_RESTRICT_AMOUNT = 5;
    int HOF_NUMBER_OF_ITEMS_IN_VIEW = 3;
    double HALL_OF_FAME_MAIN_SCROLL_AMT = 1;
    double LARGE_IMG_SCROLER_SCROLL_AMT = 5;
    double HOF_LARGE_SCREEN_ARROW_MOVING_INCREASE_BY_Y = 10;

    // Card strips. The first slot's x is set back by the gap between cards.
    double HALL_OF_FAME_MAIN_IMG_GAP = 30;
    double HALL_OF_FAME_MAIN_IMG_X = -152;
    double HALL_OF_FAME_MAIN_IMG_Y = 132;
    // Presses and drags reach a strip only strictly inside this rectangle.
    int HOF_SCROLLER_TOUCH_AREA_X = 157;
    int HOF_SCROLLER_TOUCH_AREA_Y = 130;
    int HOF_SCROLLER_TOUCH_AREA_W = 960;
    int HOF_SCROLLER_TOUCH_AREA_H = 630;
    // Emblem marks: first-mark offsets on the two kinds of card, the pitch,
    // and the row's absolute y.
    double HOF_MAIN_IMG_QUIB_X = 16;
    int BONUS_SCREEN_MAIN_IMG_QUIB_X = 72;
    int HOF_MAIN_IMG_QUIB_PADDING_X = 56;
    double HOF_MAIN_IMG_QUIB_Y = 495;
    int SCROLLER_ARROW_X = 70;
    int SCROLLER_ARROW_Y = 352;
    double HALL_OF_FAME_BACK_BUTTON_X = 22;
    double HALL_OF_FAME_BACK_BUTTON_Y = 22;
    double HALL_OF_FAME_BONUS_BUTTON_X = 1083;
    double HALL_OF_FAME_BONUS_BUTTON_Y = 545;
    double HEADING_HALL_OF_FAME_TEXT_X = 640;
    double HEADING_HALL_OF_FAME_TEXT_Y = 80;
    double HEADING_BONUS_SCREEN_TEXT_X = 640;
    double HEADING_BONUS_SCREEN_TEXT_Y = 80;
    int HOF_WELCOME_TEXT_FONT_SIZE = 50;
    double VELMORA_COPYRIGHT_TEXT_HOF_X = 80;
    double VELMORA_COPYRIGHT_TEXT_HOF_Y = 670;

    // Viewers: the pull tab's rest line and the line above which a rise
    // stops; the small-picture strip rests this far below the tab.
    double HOF_LARGE_SCREEN_ARROW_Y = 670;
    double HOF_LARGE_SCREEN_ARROW_MOVING_MAX_Y = 498;
    int HOF_ARROW_PADDING_Y = 50;

    // Welcome screen.
    double HOF_WELCOME_TITLE_X = 645;
    double HOF_WELCOME_TITLE_Y = 50;
    Bounds HOF_WELCOME_TEXT_BOUND{338, 110, 615, 586};  // screen pixels
    double HOF_WELCOME_DO_NOT_SHOW_X = 87;
    double HOF_WELCOME_DO_NOT_SHOW_Y = 666;
    int HOF_DO_SHOW_FONT_SIZE = 20;
    double HOF_WELCOME_TAP_TO_CONT_X = 1240;
    double HOF_WELCOME_ARROW_X = 56;
    double HOF_WELCOME_ARROW_Y = 654;
    // A release strictly inside toggles the tick.
    double HOF_WELCOME_ARROW_BOX_X = 35;
    double HOF_WELCOME_ARROW_BOX_Y = 650;
    double HOF_WELCOME_ARROW_BOX_WIDTH = 250;
    double HOF_WELCOME_ARROW_BOX_HEIGHT = 50;

    // Fills the family for a profile; `c` is the table being filled, whose
    // geometry and earlier families are already in place.
    void fill(Profile p, const Constants& c);

    bool operator==(const GalleryLayout&) const = default;
};
