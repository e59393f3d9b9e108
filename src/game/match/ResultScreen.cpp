/*
 * Builds the result panel's buttons, fills its texts for the level just won and turns a button's
 * id into the next move of the match. initStatsSceen has to run before enter, which moves buttons
 * without checking that they exist. enter sets maxStatsMenu, and shownButtons derives from it the
 * one list that drawing, pressing and releasing all use, so a hidden button cannot be hit. Fifth
 * levels add the title, two tabs and Replay, and the last level drops Next.
 */
#include "game/match/ResultScreen.h"

#include "constants/Constants.h"
#include "database/GameRMS.h"
#include "game/match/Gameworld.h"
#include "game/match/MatchHost.h"
#include "interfaces/GameContext.h"
#include "locale/Locale.h"
#include "locale/UIMessageCodes.h"
#include "resource/ResManager.h"
#include "tools/Graphics.h"

namespace {

// The number of label and value pairs in draw(); the two arrays there must keep the same order.
constexpr int FIGURE_ROWS = 4;
constexpr int LAST_LEVEL = 15;

}  // namespace

bool ResultScreen::isFifthLevel() const {
    return world_.placeInZone() == 5;
}

// Returns null before the buttons are built, or for an index past the row.
MenuItem* ResultScreen::button(std::size_t i) const {
    return i < buttons_.size() ? buttons_[i].get() : nullptr;
}

void ResultScreen::initStatsSceen() {
    statsScreen_ = image(ResManager::STATS_SCREEN);
    statsLeftTab_ = image(ResManager::STATS_LEFT_TAB);
    statsRightTab_ = image(ResManager::STATS_RIGHT_TAB);
    statsBlankTab_ = image(ResManager::STATS_BLANK_TAB);
    const double panelHalf = statsScreen_ ? statsScreen_->height() / 2.0 : 0;
    // The y given is an offset from a panel-dependent middle line. With a panel 200 high and a
    // strip 40 high, the button's top is y + 100 - 20. Taking off half the strip's height keeps
    // buttons of different heights on one line.
    auto place = [&](int id, int picture, double x, double y) {
        const platform::Bitmap* strip = image(picture);
        const double half = strip ? strip->height() / 2.0 : 0;
        return makeButton(widgets(), id, strip, static_cast<int>(x),
                          static_cast<int>(y + panelHalf - half), &world_);
    };
    // The order is fixed: the accessors use positions 0, 1 and 2, and shownButtons takes the first
    // maxStatsMenu of them. Replay stands last so that a count of 2 leaves it out.
    buttons_ = {
        place(Gameworld::ITEM_STATS_MENU, ResManager::STATS_LIST, c_.STATS_LIST_X, c_.STATS_LIST_Y),
        place(Gameworld::ITEM_STATS_NEXT, ResManager::STATS_NEXT, c_.STATS_NEXT_X, c_.STATS_NEXT_Y),
        place(Gameworld::ITEM_STATS_REPLAY, ResManager::STATS_REPLAY_BTN, c_.STATS_REPLAY_X,
              c_.STATS_REPLAY_Y)};
    maxStatsMenu = 2;
}

// Sets the texts, the button count and, on fifth levels, the button places. The moves made here
// last until initStatsSceen builds the buttons again.
void ResultScreen::enter() {
    const int place = world_.placeInZone();
    const Bounds& box = c_.STATS_SCREEN_TEXT_BOX_BOUND;
    // The five messages have consecutive ids, one for each place in the zone, so place 3 reads
    // STATS_MESSAGE_1 + 2.
    gameStatisticsPageText_.emplace(
        ctx_.systemFont, text(UIMessageCodes::STATS_MESSAGE_1 + place - 1), box.x, box.y, box.width,
        box.height, 0x000000, static_cast<int>(c_.STATS_BOX_TEXT_FONT_SIZE),
        SystemFont::ALIGN_LEFT);
    maxStatsMenu = 2;
    // Tab texts left from an earlier fifth level may stay set, because draw() shows them on fifth
    // levels only.
    if (!isFifthLevel()) return;
    maxStatsMenu = 3;
    const int tabSize = static_cast<int>(c_.STATS_TAB_TEXT_FONT);
    const Bounds& left = c_.STATS_SCREEN_LEFT_BTN_TEXT_BOUND;
    gameStatisticsLeftButtonText_.emplace(
        ctx_.systemFont, text(UIMessageCodes::STATS_LEFT_BUTTON_TEXT), left.x, left.y, left.width,
        left.height, 0x000000, tabSize, SystemFont::ALIGN_CENTER_MIDDLE);
    // With no next zone to offer, the last level gets the blank tab's text box and the zone
    // selection text.
    const bool last = world_.gameLevel == LAST_LEVEL;
    const Bounds& right =
        last ? c_.STATS_SCREEN_RIGHT_BLANK_BTN_TEXT_BOUND : c_.STATS_SCREEN_RIGHT_BTN_TEXT_BOUND;
    gameStatisticsRightButtonText_.emplace(
        ctx_.systemFont,
        text(last ? UIMessageCodes::SELECT_ZONE : UIMessageCodes::STATS_RIGHT_BUTTON_TEXT), right.x,
        right.y, right.width, right.height, 0x000000, tabSize, SystemFont::ALIGN_CENTER_MIDDLE);
    // The row on fifth levels: Replay on the left, Menu in the middle (at
    // the right on the last level, which has no Next).
    menuButton()->setX(static_cast<int>(last ? c_.STATS_NEXT_X : c_.STATS_REPLAY_X));
    replayButton()->setX(static_cast<int>(c_.STATS_LIST_X));
    static constexpr int titles[] = {
        ResManager::STATS_SCREEN_ENGLISH, ResManager::STATS_SCREEN_RUSSIAN,
        ResManager::STATS_SCREEN_CHINESE, ResManager::STATS_SCREEN_FRENCH,
        ResManager::STATS_SCREEN_SPANISH, ResManager::STATS_SCREEN_ITALIAN};
    const int language = ctx_.rms.loadLanguageIndex();
    // The titles stand in the order of the saved language index. An index outside 0 to 5 falls
    // back to the English title.
    statsScreenText_ = image(titles[language >= 0 && language < 6 ? language : 0]);
}

// The last level names its two buttons directly, because Next sits between them in the row and a
// plain count could not skip it. The pointers are borrowed from buttons_ and hold only until the
// row is rebuilt.
std::vector<MenuItem*> ResultScreen::shownButtons() const {
    if (world_.gameLevel == LAST_LEVEL && maxStatsMenu == 3) return {menuButton(), replayButton()};
    std::vector<MenuItem*> shown;
    for (int i = 0; i < maxStatsMenu && i < static_cast<int>(buttons_.size()); ++i) {
        shown.push_back(buttons_[static_cast<std::size_t>(i)].get());
    }
    return shown;
}

void ResultScreen::draw() {
    // The panel and its buttons and rows all follow the canvas bitmap.
    drawOnScreenCentre(statsScreen_);
    if (isFifthLevel()) drawOnScreenCentre(statsScreenText_);
    if (gameStatisticsPageText_) gameStatisticsPageText_->renderer(ctx_.graphics.canvas());
    for (MenuItem* b : shownButtons()) b->renderer();
    // The tabs are placed by the panel's height, so without the panel picture neither they nor
    // their texts are drawn.
    if (isFifthLevel() && statsScreen_) {
        const double panelHalf = statsScreen_->height() / 2.0;
        auto tab = [&](const platform::Bitmap* picture, double x) {
            if (!picture) return;
            drawImage(picture, static_cast<int>(x),
                      static_cast<int>(c_.STATS_TAB_Y + panelHalf - picture->height() / 2.0));
        };
        tab(statsLeftTab_, c_.STATS_LEFT_TAB_X);
        if (gameStatisticsLeftButtonText_)
            gameStatisticsLeftButtonText_->renderer(ctx_.graphics.canvas());
        tab(world_.gameLevel == LAST_LEVEL ? statsBlankTab_ : statsRightTab_, c_.STATS_RIGHT_TAB_X);
        if (gameStatisticsRightButtonText_)
            gameStatisticsRightButtonText_->renderer(ctx_.graphics.canvas());
    }
    const std::string labels[FIGURE_ROWS] = {text(UIMessageCodes::STATS_SCORE_TEXT, true),
                                             text(UIMessageCodes::STATS_GAME_TIME, true),
                                             text(UIMessageCodes::STATS_TIME_BONUS, true),
                                             text(UIMessageCodes::STATS_TOTAL_SCORE, true)};
    // These follow the order of the labels above. The time bonus row is worked out here at 100
    // points a second, so 12 seconds left shows 1200.
    const std::string values[FIGURE_ROWS] = {
        world_.strDisplayScore,
        std::to_string(world_.levelTime) + text(UIMessageCodes::STATS_IN_SEC_TIME, true),
        std::to_string(world_.timeLeft * 100), world_.strTotalScore};
    const int size = static_cast<int>(c_.STATS_TEXT_FONT_SIZE);
    for (int k = 0; k < FIGURE_ROWS; ++k) {
        const int y = static_cast<int>(c_.STATS_SCORE_TEXT_Y + k * c_.STATS_TEXT_PADDING_Y);
        drawString(labels[k], static_cast<int>(c_.STATS_SCORE_TEXT_X), y, c_.COLOR_STATS_TEXT, size,
                   SystemFont::ALIGN_LEFT);
        drawString(values[k], static_cast<int>(c_.STATS_SCORE_X), y, c_.COLOR_STATS_NUM, size,
                   SystemFont::ALIGN_RIGHT);
    }
}

void ResultScreen::pressed(int x, int y) {
    for (MenuItem* b : shownButtons()) b->touchPressed(x, y);
}

void ResultScreen::released(int x, int y) {
    // A firing button may rebuild the buttons (Next starts the next level).
    auto keep = buttons_;
    for (MenuItem* b : shownButtons()) {
        // The first button that returns true ends the loop, so the remaining pointers are not
        // asked after its action may have changed the screen.
        if (b->touchReleased(x, y)) break;
    }
}

void ResultScreen::onFire(int id) {
    switch (id) {
        case Gameworld::ITEM_STATS_MENU:
            world_.callStageSection();
            break;
        case Gameworld::ITEM_STATS_NEXT:
            world_.callNextState();
            break;
        case Gameworld::ITEM_STATS_REPLAY:
            replayZone();
            break;
        default:
            break;
    }
}

// Replay here restarts the whole zone, not the level just won. The level is set before startZone
// because the menus start the zone for the match's level.
void ResultScreen::replayZone() {
    world_.refillPatternPools();
    world_.setState(MatchFields::STATE_MANAGER);
    // Each zone has five levels, so zone 2 restarts at (2 - 1) * 5 + 1 = 6.
    world_.gameLevel = (world_.zone() - 1) * 5 + 1;
    world_.isReplay = false;
    world_.host().startZone();
}

void ResultScreen::back() {
    // Unlike Menu, the zone carousel stays where it is.
    world_.leaveForZoneSelection(true);
}
