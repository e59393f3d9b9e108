/*
 * Draws six label and value rows from the saved record and leads back to the main menu by the soft
 * key or the shared back button. That button can be replaced by a menu build, so the methods that
 * use it pin it first.
 */
#include "game/frontend/StatsScreen.h"

#include <array>

#include "constants/Constants.h"
#include "database/GameRMS.h"
#include "game/frontend/GalleryRules.h"
#include "game/frontend/GameMenu.h"
#include "game/frontend/HelpScreen.h"
#include "interfaces/GameContext.h"
#include "locale/UIMessageCodes.h"
#include "menu/MenuItem.h"

void StatsScreen::enter() {
    s_.screenTitle = message(ctx(), UIMessageCodes::MENU_HIGH_SCORE);
}

void StatsScreen::paint() {
    auto back = s_.backButton.pin();
    auto& c = ctx().constants;
    auto& rms = ctx().rms;
    paintTextScreenFrame(s_, I(c.HEADING_ACHIEVEMENT_X));
    // ROWS must match the entries: if it were larger, the extra rows would be filled with id 0 and
    // an empty value.
    const std::array<std::pair<int, std::string>, ROWS> rows{{
        {UIMessageCodes::GAME_PLAY_TIME, findTimeIn_mm_ss_ms(rms.GAME_PLAY_TIME)},
        {UIMessageCodes::ZONE_ONE_SCORE, std::to_string(rms.ZONE_ONE_SCORE)},
        {UIMessageCodes::ZONE_TWO_SCORE, std::to_string(rms.ZONE_TWO_SCORE)},
        {UIMessageCodes::ZONE_THREE_SCORE, std::to_string(rms.ZONE_THREE_SCORE)},
        {UIMessageCodes::LONGEST_STREAK, std::to_string(rms.LONGEST_STREAK)},
        {UIMessageCodes::TOTAL_ATTEMPTS, std::to_string(rms.TOTAL_ATTEMPTS)},
    }};
    int size = I(c.STATS_TEXT_FONT);
    for (int k = 0; k < ROWS; ++k) {
        // With a start of 200 and a padding of 40, row 3 lies at 200 + 3 * 40 = 320.
        int y = I(c.START_ACHIVMENT_Y) + k * I(c.ACHIVMENT_Y_PADDING);
        drawLine(ctx(), message(ctx(), rows[k].first), I(c.START_ACHIVMENT_X), y, c.COLOR_WHITE,
                 size, TextAlign::Left);
        // START_ACHIVMENT_WIDTH serves as an x here: the right edge of the values, so numbers of
        // different length line up.
        drawLine(ctx(), rows[k].second, I(c.START_ACHIVMENT_WIDTH), y, c.COLOR_GREEN_STATS, size,
                 TextAlign::Right);
    }
    paintButton(ctx(), back.get());
}

void StatsScreen::back() {
    s_.menu.setScreenState(GameMenu::STATE_MAIN_MENU);
}

void StatsScreen::press(int x, int y) {
    s_.backButton.pin()->touchPressed(x, y);
}

void StatsScreen::release(int x, int y) {
    auto back = s_.backButton.pin();
    if (!back->touchReleased(x, y)) setLook(back.get(), 0);
}

// Only the back button can fire here.
void StatsScreen::fire(MenuActor*, int) {
    s_.menu.setScreenState(GameMenu::STATE_MAIN_MENU);
}

void StatsScreen::liveButtons(std::vector<MenuButton>& out) const {
    addLive(out, s_.backButton.pin().get());
}
