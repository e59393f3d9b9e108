/*
 * Runs the three-page walkthrough that can stand between the zone intro and loading. build fetches
 * the pictures and makes all nine labels up front, draw shows the page that gameTutorialIndex
 * selects, and released flips the saved choice, moves the index on or hands over to loading.
 * Within one run the index only goes up, because the labels of a page are freed once it has been
 * left; only another build brings them back.
 */
#include "game/match/TutorialScreen.h"

#include "constants/Constants.h"
#include "database/GameRMS.h"
#include "game/match/Gameworld.h"
#include "game/match/MatchHost.h"
#include "interfaces/CanvasShared.h"
#include "interfaces/GameContext.h"
#include "locale/Locale.h"
#include "locale/UIMessageCodes.h"
#include "resource/ResManager.h"
#include "tools/Graphics.h"

void TutorialScreen::build() {
    gameTutorialIndex = 0;
    background_ = image(ResManager::GAME_TUTORIAL_BG);
    tapHand_ = image(ResManager::TAP_HAND);
    pages_ = {image(ResManager::GAME_TUTORIAL_IMG_1), image(ResManager::GAME_TUTORIAL_IMG_2),
              image(ResManager::GAME_TUTORIAL_IMG_3)};
    // box points at bounds held by c_, and the table is needed only until the labels are made from
    // it.
    struct Label {
        int id;
        uint32_t colour;
        const Bounds* box;
    };
    const Label table[PAGES][LABELS_PER_PAGE] = {
        {{UIMessageCodes::TUTORIAL_PAGE1_TEXT_1, c_.COLOR_LIGHTBLACK,
          &c_.GAME_TUTORIAL_SCREEN1_BOX1_BOUND},
         {UIMessageCodes::TUTORIAL_PAGE1_TEXT_2, c_.COLOR_RED,
          &c_.GAME_TUTORIAL_SCREEN1_BOX2_BOUND},
         {UIMessageCodes::TUTORIAL_PAGE1_TEXT_3, c_.COLOR_DARK_YELLOW,
          &c_.GAME_TUTORIAL_SCREEN1_BOX3_BOUND}},
        {{UIMessageCodes::TUTORIAL_PAGE2_TEXT_1, c_.COLOR_ORANGE,
          &c_.GAME_TUTORIAL_SCREEN2_BOX1_BOUND},
         {UIMessageCodes::TUTORIAL_PAGE2_TEXT_2, c_.COLOR_DARK_BLUE,
          &c_.GAME_TUTORIAL_SCREEN2_BOX2_BOUND},
         {UIMessageCodes::TUTORIAL_PAGE2_TEXT_3, c_.COLOR_DARK_GREEN,
          &c_.GAME_TUTORIAL_SCREEN2_BOX3_BOUND}},
        {{UIMessageCodes::TUTORIAL_PAGE3_TEXT_1, c_.COLOR_LIGHT_YELLOW,
          &c_.GAME_TUTORIAL_SCREEN3_BOX1_BOUND},
         {UIMessageCodes::TUTORIAL_PAGE3_TEXT_2, c_.COLOR_LIGHT_YELLOW,
          &c_.GAME_TUTORIAL_SCREEN3_BOX2_BOUND},
         {UIMessageCodes::TUTORIAL_PAGE3_TEXT_3, c_.COLOR_LIGHTBLACK,
          &c_.GAME_TUTORIAL_SCREEN3_BOX3_BOUND}},
    };
    for (int p = 0; p < PAGES; ++p) {
        for (int j = 0; j < LABELS_PER_PAGE; ++j) {
            const Label& l = table[p][j];
            // emplace replaces a label left from an earlier run, so build can be called again for
            // a fresh start at page 0.
            labels_[p][j].emplace(ctx_.systemFont, text(l.id), l.box->x, l.box->y, l.box->width,
                                  l.box->height, l.colour,
                                  static_cast<int>(c_.GAME_TUTORIAL_DRAW_WRAPPED_STRING_FONT_SIZE),
                                  SystemFont::ALIGN_CENTER);
        }
    }
}

// The tick shows the saved choice: ticked means "do not show again".
bool TutorialScreen::isShowGameTutorialCheckBoxSign() const {
    return !ctx_.rms.isShowGameTutorialScreen;
}

void TutorialScreen::draw() {
    const int top = static_cast<int>(c_.STATUS_BAR_ADJ_Y);  // the shifted helper takes it off
    auto drawTopCentred = [&](const platform::Bitmap* picture) {
        // The test belongs here because the picture's width is read before drawImage is called.
        if (picture)
            drawImage(picture, static_cast<int>((c_.CANVAS_WIDTH - picture->width()) / 2), top);
    };
    drawTopCentred(background_);
    drawTopCentred(pages_[static_cast<std::size_t>(gameTutorialIndex)]);
    // The hand invites a tap to the next page, so the last page, index 2, goes without it.
    if (gameTutorialIndex < PAGES - 1) {
        drawImage(tapHand_, static_cast<int>(c_.GAME_TUTORIAL_TAP_HAND_X),
                  static_cast<int>(c_.GAME_TUTORIAL_TAP_HAND_Y));
    }
    drawString(
        text(UIMessageCodes::DO_NOT_SHOW_AGAIN, true), static_cast<int>(c_.TUTORIAL_DO_NOT_SHOW_X),
        static_cast<int>(c_.CANVAS_HEIGHT - c_.TUTORIAL_DO_NOT_SHOW_Y), c_.COLOR_LIGHT_YELLOW,
        static_cast<int>(c_.TUTORIAL_DO_NOT_SHOW_FONT_SIZE), SystemFont::ALIGN_LEFT);
    for (auto& label : labels_[static_cast<std::size_t>(gameTutorialIndex)]) {
        if (label) label->renderer(ctx_.graphics.canvas());
    }
    if (isShowGameTutorialCheckBoxSign()) {
        drawImage(world_.host().imgHofWelcomeArrow(), static_cast<int>(c_.GAME_TUTORIAL_ARROW_X),
                  static_cast<int>(c_.GAME_TUTORIAL_ARROW_Y));
    }
}

void TutorialScreen::released(int x, int y) {
    const double bx = c_.GAME_TUTORIAL_ARROW_BOX_X;
    const double by = c_.GAME_TUTORIAL_ARROW_BOX_Y;
    // The edges do not count: in a box at x 10 that is 20 wide, 11 to 29 hit the tick, while 10
    // and 30 turn the page.
    const bool onTick = bx < x && x < bx + c_.GAME_TUTORIAL_ARROW_BOX_WIDTH && by < y &&
                        y < by + c_.GAME_TUTORIAL_ARROW_BOX_HEIGHT;
    if (onTick) {
        // The index stays as it is, so a tap on the tick box neither turns the page nor starts the
        // level.
        ctx_.rms.isShowGameTutorialScreen = !ctx_.rms.isShowGameTutorialScreen;
        ctx_.rms.saveZoneCounter();
    } else if (gameTutorialIndex < PAGES - 1) {
        ++gameTutorialIndex;
    } else {
        // The intro's Play tab clears this too when it skips the tutorial, so the level starts
        // from 0 by either route.
        world_.playerScores.consectiveScore = 0;
        world_.setState(MatchFields::STATE_LOADING);
    }
    delocateTextGameTutorialObject();
}

void TutorialScreen::delocateTextGameTutorialObject() {
    // Frees the page before the current one: after the turn from 0 to 1, page 0 goes. Page 0 has
    // none before it, and -1 would become a huge index. A repeated call finds the labels empty and
    // changes nothing.
    if (gameTutorialIndex == 0) return;
    for (auto& label : labels_[static_cast<std::size_t>(gameTutorialIndex - 1)]) label.reset();
}
