#pragma once
// What shows before the menus and over every screen: the loading dots and
// caption, the opening's logo, can, hand hint and rising beer, the sizing of
// the two dialog boxes, and two widget defaults.
#include "constants/Profile.h"

struct Constants;

struct OpeningLayout {
    // Loading screen.
    int GAME_LOADING_SPRITE_STARTING_X = 408;
    int GAME_LOADING_SPRITE_PADDING_X = 40;
    double GAME_LOADING_SPRITE_Y = 680;
    double VELMORA_COPYRIGHT_TEXT_LOADING_X = 1200;
    double VELMORA_COPYRIGHT_TEXT_LOADING_Y = 670;
    // A progress bar's box, kept with the loading layout; the loading screen
    // shows the dots instead and draws no bar.
    double LOADING_PROGRESBAR_X = 1280.0 / 3 + 6;
    double LOADING_PROGRESBAR_Y = 550;
    double LOADING_PROGRESBAR_WIDTH = 1280.0 / 3;
    double LOADING_PROGRESBAR_HEIGHT = 10;

    // Opening.
    double TIME_DELAY_FOR_FACEBOOK_POPUP = 250;  // ms of logo time
    double CANE_COLUMNS = 3;
    double CANE_ROWS = 4;
    int SPLASH_CANE_Y = 720;  // bottom edge of the can
    double HAND_X = 683;
    double HAND_Y = 615;
    int BEER_Y = 720;
    double BEER_FORTH_UPWARD_SPEED = 0.05;  // px per ms, fixed 80 ms per frame
    double SPEED_OF_LOGO = 0.05;
    int LOGO_FROTH_COLLISION_PADDING = 30;
    int MIN_BEER_Y = -20;

    // Dialog boxes.
    int MY_DIALOGBOX_INITIAL_WIDTH = 280;
    int MY_DIALOGBOX_INITIAL_HEIGHT = 220;
    int MY_DIALOG_BOX_TEXT_WRAPPING_WIDTH = 500;
    int MYDIALOGBOX_WRAPPING_TEXT_INC_X = 250;
    int DIALOGBOX_DEFAULT_TEXT_SIZE = 30;
    int MYDIALOGBOX_TEXT_PADDING_Y = 50;
    int MYDIALOGBOX_NONE_TEXT_PADDING_Y = 40;
    int MYDIALOGBOX_PADDING_X = 80;
    double MYDIALOGBOX_PADDING_Y = 30;
    int DIALOGBOX_WITH_ICON_INITIAL_WIDTH = 88;
    int DIALOGBOX_WITH_ICON_INITIAL_HEIGHT = 150;
    int DIALOG_BOX_WITH_ICON_TEXT_WRAPPING_WIDTH = 350;
    int DIALOGBOXWITHICON_WRAPPING_TEXT_INC_X = 40;
    int DIALOGBOX_WITH_ICON_DEFAULT_TEXT_SIZE = 24;
    double PADDING_TEXT_FOR_DIALOG_BOX = 20;
    int DIALOGBOX_ICON_PADDING_X = 16;
    int DIALOGBOX_ICON_PADDING_Y = 0;

    // Widget defaults.
    int MENU_ITEM_STRING_FONT_SIZE = 25;
    int UIFONT_BLANK_CHAR_WIDTH = 5;

    // Fills the family for a profile; `c` is the table being filled, whose
    // geometry and earlier families are already in place.
    void fill(Profile p, const Constants& c);

    bool operator==(const OpeningLayout&) const = default;
};
