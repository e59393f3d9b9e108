#pragma once
// The main menu with its two drawers and its brand, Hall of Fame and
// language buttons, the beer's slide off the main menu, the pause menu, the
// furniture the secondary screens share (back button, heading bubble,
// translucent panel) and the text placement of the quit questions. A drawer
// item is written as its drawer's position plus an offset.
#include "constants/Profile.h"

struct Constants;

struct MenuLayout {
    double MAIN_MENU_PLAY_X = 817;
    double MAIN_MENU_PLAY_Y = 342;
    double MAIN_MENU_MOREGAME_X = 873;
    double MAIN_MENU_MOREGAME_Y = 255;

    // Settings drawer and its items.
    double MAIN_MENU_SETTING_SPRITE_X = 13;
    double MAIN_MENU_SETTING_SPRITE_Y = 352;
    double MAIN_MENU_SETTING_X = 15;
    double MAIN_MENU_SETTING_Y = 567;
    double MAIN_MENU_HELP_X = 18;
    double MAIN_MENU_HELP_Y = 390;
    double MAIN_MENU_ACHIVMENT_X = 19;
    double MAIN_MENU_ACHIVMENT_Y = 479;
    double MAIN_MENU_ABOUT_X = 121;
    double MAIN_MENU_ABOUT_Y = 517;
    double MAIN_MENU_BGSOUND_X = 146;
    double MAIN_MENU_BGSOUND_Y = 607;
    double MAIN_MENU_SOUND_X = 239;
    double MAIN_MENU_SOUND_Y = 607;

    // Share drawer and its items.
    double MAIN_MENU_SHARE_SPRITE_X = 993;
    double MAIN_MENU_SHARE_SPRITE_Y = 15;
    double MAIN_MENU_SHARE_X = 1136;
    double MAIN_MENU_SHARE_Y = 14;
    double MAIN_MENU_FACEBOOK_X = 991;
    double MAIN_MENU_FACEBOOK_Y = 46;
    double MAIN_MENU_RATEUS_X = 1053;
    double MAIN_MENU_RATEUS_Y = 154;
    double MAIN_MENU_YOUTUBE_X = 1164;
    double MAIN_MENU_YOUTUBE_Y = 213;

    int MAIN_MENU_VELMORA_LOGO_BTN_X = 87;
    int MAIN_MENU_VELMORA_LOGO_BTN_Y = 3;
    int GAME_MENU_LANGUAGE_SELECTION_X = 976;
    int GAME_MENU_LANGUAGE_SELECTION_Y = 275;
    int MAIN_MENU_VELMORA_BTN_X = 1029;
    int MAIN_MENU_VELMORA_BTN_Y = 385;

    // px per ms of the menus' fixed 90 ms step.
    double BEER_FORTH_DOWNSPEED = 0.05;
    // Debounce of the main menu's effects toggle, ms.
    double SOUND_ON_OFF_DELAY = 300;

    // Brand notice, right end and baseline.
    double VELMORA_COPYRIGHT_TEXT_MAIN_MENU_X = 1200;
    double VELMORA_COPYRIGHT_TEXT_MAIN_MENU_Y = 670;

    // Pause menu (its Replay button is centred and needs no values).
    double PAUSE_MENU_PLAY_X = 408;
    double PAUSE_MENU_PLAY_Y = 444;
    double PAUSE_MENU_LIST_X = 724;
    double PAUSE_MENU_LIST_Y = 444;
    double PAUSE_MENU_SOUND_X = 408;
    double PAUSE_MENU_SOUND_Y = 127;
    double PAUSE_MENU_BGSOUND_X = 722;
    double PAUSE_MENU_BGSOUND_Y = 126;

    // Shared screen furniture.
    double BACK_X = 22;
    double BACK_Y = 22;
    double HEADING_X = 455;
    double HEADING_Y = 20;
    double TRANSPARENT_Y = 173;

    // Quit questions: centre of the lines from the box's left edge, and the
    // first line's drop below the box's text margin. Never 0, which would
    // select the box's default placement.
    int QUIT_TO_MENU_TEXT_1_X = 240;
    int QUIT_TO_MENU_TEXT_1_Y = 35;
    int QUIT_TO_MENU_TEXT_2_X = 200;
    int QUIT_TO_MENU_TEXT_2_Y = 460;
    int QUIT_TO_MENU_TEXT_3_X = 305;
    int QUIT_TO_MENU_TEXT_3_Y = 56;

    // Text sizes.
    int VELMORA_COPYRIGHT_TEXT_MAIN_MENU_SIZE = 30;
    int DRAW_WRAPPED_STRING_FONT_SIZE = 34;
    int VELMORA_INTRO_POPUP_IMG_TEXT_SIZE = 30;
    int TAP_TO_CONTINUE_FONT_SIZE = 27;

    // A text-list menu style that no screen draws; kept for its readers.
    Bounds settingMenuBounds{340, 150, 600, 420};
    Bounds pauseMenuBounds{340, 150, 600, 420};
    double TITLE_Y = 60;
    int STYLE_VERTICAL = 0;

    // Fills the family for a profile; `c` is the table being filled, whose
    // geometry and earlier families are already in place.
    void fill(Profile p, const Constants& c);

    bool operator==(const MenuLayout&) const = default;
};
