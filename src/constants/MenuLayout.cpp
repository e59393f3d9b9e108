#include "constants/MenuLayout.h"

#include "constants/Constants.h"

namespace {

bool isTall1280(Profile p) {
    return p == Profile::P1280x752 || p == Profile::P1280x800;
}

}  // namespace

// Columns: 1280x752, 1280x720, 1280x800, 960x540, 1024x552, 800x480,
// 1920x1080, 1024x600.
void MenuLayout::fill(Profile p, const Constants& c) {
    const Geometry& g = c;
    const MenuLayout ref;
    const Derive d(p, g);
    const double s = g.STATUS_BAR_ADJ_Y;
    const double t = g.TRANSFORM_Y;
    const double r = g.PER_RATIO_Y;

    // Main menu. The 800-high 1280 designs write the reference's formulas
    // with their own shift terms; the fallback set scales the y of Play, more
    // games, both drawers and the Hall of Fame button by the real height.
    MAIN_MENU_PLAY_X = d.x(ref.MAIN_MENU_PLAY_X);
    MAIN_MENU_PLAY_Y = row(p, {390 - 48 + t - s, 342, (390 + t - s) * r, d.y(342), d.y(342),
                               d.y(342), d.y(342), d.y(342)});
    MAIN_MENU_MOREGAME_X = d.x(ref.MAIN_MENU_MOREGAME_X);
    // On 1024x552 the screen is shallower than the pictures' scale, so More
    // games keeps its distance above Play at the pictures' scale instead.
    MAIN_MENU_MOREGAME_Y =
        row(p, {303 - 48 + t - s, 255, (303 + t - s) * r, d.y(255),
                MAIN_MENU_PLAY_Y - d.len(342 - 255), d.y(255), d.y(255), d.y(255)});
    MAIN_MENU_VELMORA_LOGO_BTN_X = d.x(ref.MAIN_MENU_VELMORA_LOGO_BTN_X);
    MAIN_MENU_VELMORA_LOGO_BTN_Y = isTall1280(p) ? 3 + t : d.yTop(3);
    GAME_MENU_LANGUAGE_SELECTION_X = d.x(ref.GAME_MENU_LANGUAGE_SELECTION_X);
    GAME_MENU_LANGUAGE_SELECTION_Y =
        row(p, {275 + t - s, 275, 350, d.y(275), d.y(275), d.y(275), d.y(275), d.y(275)});
    MAIN_MENU_VELMORA_BTN_X = d.x(ref.MAIN_MENU_VELMORA_BTN_X);
    MAIN_MENU_VELMORA_BTN_Y = row(p, {433 - 48 + t - s, 385, (433 + t - s) * r, d.y(385), d.y(385),
                                      d.y(385), d.y(385), d.y(385)});

    // Settings drawer; its items keep their offsets from it.
    MAIN_MENU_SETTING_SPRITE_X = d.x(ref.MAIN_MENU_SETTING_SPRITE_X);
    MAIN_MENU_SETTING_SPRITE_Y =
        row(p, {352 + t, 352, (400 + t) * r, d.y(352), d.y(352), d.y(352), d.y(352), d.y(352)});
    const auto settingsItem = [&](double dx, double dy, double& x, double& y) {
        x = MAIN_MENU_SETTING_SPRITE_X + d.len(dx);
        y = MAIN_MENU_SETTING_SPRITE_Y + d.len(dy);
    };
    settingsItem(2, 215, MAIN_MENU_SETTING_X, MAIN_MENU_SETTING_Y);
    settingsItem(5, 38, MAIN_MENU_HELP_X, MAIN_MENU_HELP_Y);
    settingsItem(6, 127, MAIN_MENU_ACHIVMENT_X, MAIN_MENU_ACHIVMENT_Y);
    settingsItem(108, 165, MAIN_MENU_ABOUT_X, MAIN_MENU_ABOUT_Y);
    settingsItem(133, 255, MAIN_MENU_BGSOUND_X, MAIN_MENU_BGSOUND_Y);
    settingsItem(226, 255, MAIN_MENU_SOUND_X, MAIN_MENU_SOUND_Y);

    // Share drawer, kept at the top right; on 1280x752 it sits 1 px further
    // left and 36 px higher than the bottom-kept formula would put it.
    MAIN_MENU_SHARE_SPRITE_X =
        row(p, {992, 993, 993, d.x(993), d.x(993), d.x(993), d.x(993), d.x(993)});
    MAIN_MENU_SHARE_SPRITE_Y =
        row(p, {59, 15, (-10 + t) * r, d.yTop(15), d.yTop(15), d.yTop(15), d.yTop(15), d.yTop(15)});
    MAIN_MENU_SHARE_X = MAIN_MENU_SHARE_SPRITE_X + (p == Profile::P1280x752 ? 144 : d.len(143));
    MAIN_MENU_SHARE_Y = row(p, {14 + s, 14 + s, MAIN_MENU_SHARE_SPRITE_Y + 14, d.yTop(14),
                                d.yTop(14), d.yTop(14), d.yTop(14), d.yTop(14)});
    const auto shareItem = [&](double dx, double dy, double& x, double& y) {
        x = MAIN_MENU_SHARE_SPRITE_X + d.len(dx);
        y = MAIN_MENU_SHARE_SPRITE_Y + d.len(dy);
    };
    shareItem(-2, 31, MAIN_MENU_FACEBOOK_X, MAIN_MENU_FACEBOOK_Y);
    shareItem(60, 139, MAIN_MENU_RATEUS_X, MAIN_MENU_RATEUS_Y);
    shareItem(171, 198, MAIN_MENU_YOUTUBE_X, MAIN_MENU_YOUTUBE_Y);

    BEER_FORTH_DOWNSPEED = row(p, {0.15, 0.05, 0.05, 0.05, 0.1, 0.05, 0.2, 0.1});
    SOUND_ON_OFF_DELAY = 300;

    // The notice line stands 50 px (scaled) above the canvas bottom.
    VELMORA_COPYRIGHT_TEXT_MAIN_MENU_X = g.CANVAS_WIDTH - d.len(80);
    VELMORA_COPYRIGHT_TEXT_MAIN_MENU_Y =
        row(p, {g.CANVAS_HEIGHT - 50, g.CANVAS_HEIGHT - s - 50, (g.CANVAS_HEIGHT - 50) * r,
                d.yTop(670), d.yTop(670), d.yTop(670), d.yTop(670), d.yTop(670)});

    // Pause menu: the 1280 sets write 444 + T and so on.
    PAUSE_MENU_PLAY_X = d.x(ref.PAUSE_MENU_PLAY_X);
    PAUSE_MENU_PLAY_Y = d.y(ref.PAUSE_MENU_PLAY_Y);
    PAUSE_MENU_LIST_X = d.x(ref.PAUSE_MENU_LIST_X);
    PAUSE_MENU_LIST_Y = d.y(ref.PAUSE_MENU_LIST_Y);
    PAUSE_MENU_SOUND_X = d.x(ref.PAUSE_MENU_SOUND_X);
    PAUSE_MENU_SOUND_Y = d.y(ref.PAUSE_MENU_SOUND_Y);
    PAUSE_MENU_BGSOUND_X = d.x(ref.PAUSE_MENU_BGSOUND_X);
    PAUSE_MENU_BGSOUND_Y = d.y(ref.PAUSE_MENU_BGSOUND_Y);

    // Shared furniture: the back button 22 px (800x480: 10) from the canvas
    // corner, the heading bubble 20, 10 or 6 px below the canvas top.
    BACK_X = p == Profile::P800x480 ? 10 : 22;
    BACK_Y = p == Profile::P800x480 ? 10 : 22 + s;
    HEADING_X = row(p, {455, 455, 455, d.x(455), d.x(455), 400 - 116.5, d.x(455), d.x(455)});
    HEADING_Y = row(p, {20 + s, 20 + s, 20 + s, 10 + s, 10 + s, 6, 20 + s, 10 + s});
    TRANSPARENT_Y =
        row(p, {173 + t, 173 + t, (173 + t) * r, d.y(173), d.y(173), d.y(173), d.y(173), d.y(173)});

    // The quit questions' lines are centred where their pictures' panels are;
    // off the 1280 sets the boxes wrap wider than the 1280 pictures would
    // scale, so the pictures are wider there and all three share one centre.
    QUIT_TO_MENU_TEXT_1_X = row(p, {240, 240, 240, 320, 225, 260, 450, 225});
    QUIT_TO_MENU_TEXT_1_Y = d.len(ref.QUIT_TO_MENU_TEXT_1_Y);
    QUIT_TO_MENU_TEXT_2_X = row(p, {200, 200, 200, 320, 225, 260, 450, 225});
    QUIT_TO_MENU_TEXT_2_Y = d.len(ref.QUIT_TO_MENU_TEXT_2_Y);
    QUIT_TO_MENU_TEXT_3_X = row(p, {305, 305, 305, 320, 225, 260, 450, 225});
    QUIT_TO_MENU_TEXT_3_Y = d.len(ref.QUIT_TO_MENU_TEXT_3_Y);

    VELMORA_COPYRIGHT_TEXT_MAIN_MENU_SIZE = row(p, {30, 30, 30, 25, 25, 25, 45, 25});
    DRAW_WRAPPED_STRING_FONT_SIZE = row(p, {34, 34, 34, 22, 24, 20, 43, 24});
    VELMORA_INTRO_POPUP_IMG_TEXT_SIZE = row(p, {30, 30, 30, 20, 23, 17, 35, 23});
    TAP_TO_CONTINUE_FONT_SIZE = row(p, {27, 27, 27, 20, 24, 18, 40, 24});

    settingMenuBounds = d.box(ref.settingMenuBounds);
    pauseMenuBounds = d.box(ref.pauseMenuBounds);
    TITLE_Y = d.yTop(ref.TITLE_Y);
}
