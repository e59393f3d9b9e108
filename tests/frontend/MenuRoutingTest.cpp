// Routing between the menu screens: the back key on every screen, the
// screen-dependent meaning of a button id, zone selection and the hand-over
// to the match, the pause menu's quit rule, and the rebuilds that happen
// inside a button's own release (run these under AddressSanitizer).
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "game/frontend/GalleryScreen.h"
#include "game/frontend/HelpScreen.h"
#include "game/frontend/LanguageScreen.h"
#include "game/frontend/MainMenuScreen.h"
#include "game/frontend/MenuScreen.h"
#include "game/frontend/PauseScreen.h"
#include "game/frontend/WelcomeScreen.h"
#include "locale/Locale.h"
#include "menu/MenuItem.h"
#include "menu/ScrollingItemContainer.h"

using menutest::MenuRig;

namespace {

// Values of canvasState that the tests set or compare. Resuming, replaying and zone 1's button
// work on canvasState or the match and need not change the menu's own screen state, so the two are
// checked separately.
constexpr int IN_GAME = 4;
constexpr int IN_MENU = 3;

// The first tap arrives before any menu step has run, so the beer still covers the screen and the
// tap must change nothing. settle() then runs frames until beerY is more than 30 below the canvas
// height, and the same tap at the same place opens zone selection.
TEST(MenuRouting, MainMenuTakesNoTouchUntilTheBeerHasGone) {
    MenuRig rig;
    rig.canvas.canvasState = IN_MENU;
    auto& c = rig.constants;
    rig.tap(I(c.MAIN_MENU_PLAY_X), I(c.MAIN_MENU_PLAY_Y));
    EXPECT_EQ(rig.screen(), GameMenu::STATE_MAIN_MENU);
    rig.settle();
    EXPECT_TRUE(rig.menu->shared().mainMenu->isFire());
    rig.tap(I(c.MAIN_MENU_PLAY_X), I(c.MAIN_MENU_PLAY_Y));
    EXPECT_EQ(rig.screen(), GameMenu::STATE_ZONE_SELECTION);
}

// One row of the back key table: the screen to start from, the screen expected afterwards, and how
// many times showAds must have been called on the way.
struct BackCase {
    int screen;
    int after;
    int ads;
};

TEST(MenuRouting, BackKeyOnEveryScreen) {
    const BackCase cases[] = {
        {GameMenu::STATE_HELP, GameMenu::STATE_MAIN_MENU, 0},
        {GameMenu::STATE_ACHIVMENT, GameMenu::STATE_MAIN_MENU, 0},
        {GameMenu::STATE_ABOUT, GameMenu::STATE_MAIN_MENU, 0},
        {GameMenu::STATE_ZONE_SELECTION, GameMenu::STATE_MAIN_MENU, 1},
        {GameMenu::STATE_HALL_OF_FAME, GameMenu::STATE_MAIN_MENU, 1},
        {GameMenu::STATE_WELCOME_HALL_OF_FAME, GameMenu::STATE_MAIN_MENU, 1},
        {GameMenu::STATE_BONUS_CUP_SCREEN, GameMenu::STATE_HALL_OF_FAME, 0},
        {GameMenu::STATE_HALL_OF_FAME_SHOW_LARGE_IMAGE, GameMenu::STATE_HALL_OF_FAME, 0},
        {GameMenu::STATE_BONUS_SCREEN_SHOW_LARGE_IMAGE, GameMenu::STATE_BONUS_CUP_SCREEN, 0},
        {GameMenu::STATE_LANGUAGE_SELECTION, GameMenu::STATE_MAIN_MENU, 0},
    };
    // Each row gets its own rig, so the ad count starts at 0 and nothing opened by an earlier row
    // can affect where the back key leads.
    for (const auto& c : cases) {
        MenuRig rig;
        rig.settle();
        rig.menu->setScreenState(c.screen);
        rig.back();
        EXPECT_EQ(rig.screen(), c.after) << "from " << c.screen;
        EXPECT_EQ(rig.services.ads, c.ads) << "from " << c.screen;
        EXPECT_EQ(rig.services.quitStatus, -1) << "from " << c.screen;
    }
}

// settle() is left out on purpose for the situation in the name: the beer holds back touches, but
// the key goes through processKeys and must still act.
TEST(MenuRouting, BackKeyOnTheMainMenuShowsAnAdAndQuitsEvenWhileTheBeerSlides) {
    MenuRig rig;
    rig.back();
    EXPECT_EQ(rig.services.ads, 1);
    EXPECT_EQ(rig.services.quitStatus, 0);
}

TEST(MenuRouting, BackKeyOnThePauseMenuResumesTheMatch) {
    MenuRig rig;
    rig.canvas.canvasState = IN_MENU;
    rig.menu->setScreenState(GameMenu::STATE_PAUSE);
    rig.back();
    EXPECT_EQ(rig.canvas.canvasState, IN_GAME);
    EXPECT_EQ(rig.match->reInits, 1);
    // Resuming switches canvasState and re-initialises the match, but the menu stays on its pause
    // screen state. Code that wants to know whether the match is running has to look at
    // canvasState, not at screenState().
    EXPECT_EQ(rig.screen(), GameMenu::STATE_PAUSE);
}

// onFire is called directly with no item, so the id and the current screen state are all that the
// routing has to go on. Each block builds a new rig, which keeps the counters of one case out of
// the next.
TEST(MenuRouting, IdZeroMeansWhatTheScreenSays) {
    {
        MenuRig rig;
        rig.menu->setScreenState(GameMenu::STATE_PAUSE);
        rig.menu->onFire(nullptr, 0);
        EXPECT_EQ(rig.canvas.canvasState, IN_GAME) << "pause: Resume";
        EXPECT_EQ(rig.services.newGames, 0);
    }
    {
        MenuRig rig;
        rig.menu->setScreenState(GameMenu::STATE_ZONE_SELECTION);
        rig.menu->onFire(nullptr, 0);
        EXPECT_EQ(rig.services.newGames, 1) << "zone selection: zone 1";
        EXPECT_EQ(rig.match->enteredLevel, 1);
    }
    {
        MenuRig rig;
        rig.menu->setScreenState(GameMenu::STATE_HALL_OF_FAME);
        auto& strip = *rig.menu->shared().hallOfFame->current().strip;
        rig.menu->onFire(nullptr, GalleryScreen::ITEM_RIGHT_ARROW);
        EXPECT_EQ(strip.getNumberOfItemsToScroll(), 6) << "gallery: later cards";
        rig.menu->onFire(nullptr, GalleryScreen::ITEM_LEFT_ARROW);
        EXPECT_EQ(strip.getNumberOfItemsToScroll(), 7) << "gallery: back to cards 0-2";
        // The arrows must scroll the strip without being taken for a zone button, which would have
        // started a game.
        EXPECT_EQ(rig.services.newGames, 0);
    }
    {
        MenuRig rig;
        rig.menu->setScreenState(GameMenu::STATE_LANGUAGE_SELECTION);
        rig.menu->onFire(nullptr, 0);
        EXPECT_EQ(rig.screen(), GameMenu::STATE_MAIN_MENU) << "language: English";
        // Picking a language also calls initPushNotification once, so a pick can be told apart
        // from leaving the screen with the back key.
        EXPECT_EQ(rig.services.reminders, 1);
    }
}

TEST(ZoneSelection, LockedZonesAlertAndCountNoAttempt) {
    MenuRig rig;
    rig.menu->setScreenState(GameMenu::STATE_ZONE_SELECTION);
    // Opening zone selection already clears the stored replay, before any zone is picked.
    EXPECT_EQ(rig.match->replayCleared, 1);
    // Button ids count from 0 while zones count from 1: id 0 is zone 1, so ids 1 and 2 are the
    // second and third zones, both locked in a fresh profile.
    for (int zone : {1, 2}) {
        rig.menu->onFire(nullptr, zone);
        EXPECT_TRUE(rig.dialog().isPopUpGenerated()) << zone;
        // The flag is lowered by hand so that the check for the next zone sees a new alert and not
        // the one left from this zone.
        rig.dialog().setPopUpGenereted(false);
    }
    EXPECT_EQ(rig.rms.TOTAL_ATTEMPTS, 0);
    EXPECT_EQ(rig.services.newGames, 0);
}

TEST(ZoneSelection, AnOpenZoneStartsTheMatchAtItsFirstLevel) {
    auto folder = menutest::freshFolder();
    {
        // This rig lives in an inner block so that it is destroyed before the second one opens the
        // same folder. The second rig can then know about the attempt only from the saved files.
        MenuRig rig(Profile::P1280x720, false, folder);
        rig.rms.ZONE_UNLOCK = 3;
        // Set to false beforehand so that the true expected below has to come from starting the
        // zone.
        rig.menu->isFromGameMenu = false;
        // Moves the clock away from its starting value before the zone is entered. onFire runs no
        // frame, so the clock stands still afterwards and lasttimeSaved can be compared for exact
        // equality.
        rig.platform.advance(5000);
        rig.menu->setScreenState(GameMenu::STATE_ZONE_SELECTION);
        rig.menu->onFire(nullptr, 2);
        // With ZONE_UNLOCK at 3, id 2 is open. Id 0 enters level 1 and id 2 enters level 11, which
        // fits five levels to a zone: 2 * 5 + 1 = 11.
        EXPECT_EQ(rig.match->enteredLevel, 11);
        EXPECT_EQ(rig.match->resets, 1);
        EXPECT_EQ(rig.services.newGames, 1);
        EXPECT_TRUE(rig.menu->isFromGameMenu);
        EXPECT_EQ(rig.menu->lasttimeSaved, rig.platform.currentTimeMillis());
        EXPECT_EQ(rig.screen(), GameMenu::STATE_ZONE_SELECTION);
    }
    // The attempt was saved at once.
    MenuRig again(Profile::P1280x720, false, folder);
    EXPECT_EQ(again.rms.TOTAL_ATTEMPTS, 1);
}

TEST(ZoneSelection, BackButtonRebuildsTheMenusFromInsideItsOwnRelease) {
    MenuRig rig;
    rig.menu->setScreenState(GameMenu::STATE_ZONE_SELECTION);
    auto& c = rig.constants;
    rig.tap(I(c.BACK_X), I(c.BACK_Y));
    EXPECT_EQ(rig.screen(), GameMenu::STATE_MAIN_MENU);
    EXPECT_EQ(rig.services.ads, 1);
    // Steps and draws the rebuilt screens. A pointer still held to an item destroyed during the
    // release would be used here, where AddressSanitizer reports it.
    rig.frames(3);
}

TEST(Rebuilds, ALanguagePickClearsTheListFromInsideItsOwnRelease) {
    auto folder = menutest::freshFolder();
    {
        MenuRig rig(Profile::P1280x720, false, folder);
        rig.settle();
        rig.menu->onFire(nullptr, MainMenuScreen::ITEM_MAIN_MENU_LANGUAGE_SCLECTION);
        rig.frame();
        const auto& list = rig.menu->shared().language->current().totalMenuItemList;
        // Must stop the test on failure, because the next line indexes the list directly.
        ASSERT_EQ(list.size(), 6u);
        // A borrowed pointer: the list owns the item, and the tap below empties the list. The
        // coordinates are read before tap() runs, and the pointer must not be used after it.
        MenuItem* french = list[3].get();
        ASSERT_TRUE(french->isVisible());
        rig.tap(french->getX(), french->getY());
        EXPECT_EQ(rig.screen(), GameMenu::STATE_MAIN_MENU);
        // Fetches the list again through current() instead of using the reference taken before the
        // tap, since the pick may have rebuilt what that reference points into.
        EXPECT_TRUE(rig.menu->shared().language->current().totalMenuItemList.empty());
        EXPECT_EQ(rig.services.reminders, 1);
        // The back key leaves without saving or rescheduling.
        rig.menu->onFire(nullptr, MainMenuScreen::ITEM_MAIN_MENU_LANGUAGE_SCLECTION);
        rig.back();
        EXPECT_EQ(rig.screen(), GameMenu::STATE_MAIN_MENU);
        EXPECT_EQ(rig.services.reminders, 1);
    }
    MenuRig again(Profile::P1280x720, false, folder);
    EXPECT_EQ(again.rms.loadLanguageIndex(), Locale::FRENCH_LANGUAGE);
}

TEST(Rebuilds, TheViewerBackButtonRebuildsViewerAndGalleryFromInsideItsRelease) {
    MenuRig rig;
    // Wins pictures first, because a locked card does nothing and the viewer would never open.
    rig.rms.ZONE1_COUNTER = 10;
    rig.menu->setScreenState(GameMenu::STATE_HALL_OF_FAME);
    auto* hof = rig.menu->shared().hallOfFame;
    // All cards of a gallery share one id, so the card itself has to be passed for the menu to
    // tell which picture was chosen. A null item is enough for buttons whose id is unique on their
    // screen.
    rig.menu->onFire(hof->current().cards[0].get(), hof->kind().cardType);
    ASSERT_EQ(rig.screen(), GameMenu::STATE_HALL_OF_FAME_SHOW_LARGE_IMAGE);
    auto& c = rig.constants;
    rig.tap(I(c.HALL_OF_FAME_BACK_BUTTON_X), I(c.HALL_OF_FAME_BACK_BUTTON_Y));
    EXPECT_EQ(rig.screen(), GameMenu::STATE_HALL_OF_FAME);
    // The gallery's own back button lies at the same place: the next tap
    // leaves for the main menu once, and its stacked twin does nothing there.
    rig.tap(I(c.HALL_OF_FAME_BACK_BUTTON_X), I(c.HALL_OF_FAME_BACK_BUTTON_Y));
    EXPECT_EQ(rig.screen(), GameMenu::STATE_MAIN_MENU);
    // Leaving the gallery for the main menu shows one ad. If the stacked twin had acted as well,
    // the count would be 2.
    EXPECT_EQ(rig.services.ads, 1);
}

// Six quits in a row with nothing won. Quits 0 and 4 ask, the other four go straight to zone
// selection, and the counter ends at 2 rather than 6 because it starts over after every fourth
// quit.
TEST(PauseMenu, QuitAsksOnTheFirstAndEveryFourthQuitWhileNothingIsWon) {
    MenuRig rig;
    auto& c = rig.constants;
    rig.match->levelTime = 7;
    std::vector<bool> asked;
    for (int quit = 0; quit < 6; ++quit) {
        // Set again on every turn, since a quit that goes through leaves the pause screen for zone
        // selection.
        rig.menu->setScreenState(GameMenu::STATE_PAUSE);
        rig.tap(I(c.PAUSE_MENU_LIST_X), I(c.PAUSE_MENU_LIST_Y));
        bool question = rig.iconDialog().isPopUpGenerated();
        asked.push_back(question);
        if (question) {
            EXPECT_EQ(rig.iconDialog().getPopupId(), PauseScreen::POPUP_ID_QUIT_TO_MENU);
            // The canvas answers No: back to the match.
            rig.iconDialog().setPopUpGenereted(false);
            rig.iconDialog().setPopupId(-1);
            // Answering No goes back to the match without calling endForQuit, which is why the two
            // asked quits add neither a match end nor play time.
            rig.menu->resumeGame();
        } else {
            EXPECT_EQ(rig.screen(), GameMenu::STATE_ZONE_SELECTION);
        }
    }
    EXPECT_EQ(asked, (std::vector<bool>{true, false, false, false, true, false}));
    EXPECT_EQ(rig.rms.QUIT_TO_MENU_COUNTER, 2);
    // Every quit, asked or plain, is saved at once.
    GameRMS saved(rig.platform.files());
    // A second store reads the same files, so the comparison is with what was written and not with
    // the rig's values in memory.
    saved.loadCountersAndBooleans();
    EXPECT_EQ(saved.QUIT_TO_MENU_COUNTER, 2);
    // Two of the six quits were asked and declined, so 6 - 2 = 4 reached endForQuit, giving 4 * 7
    // = 28 of play time.
    EXPECT_EQ(rig.match->quits, 4);
    EXPECT_EQ(rig.rms.GAME_PLAY_TIME, 4 * 7);
}

TEST(PauseMenu, OnceAPictureIsWonQuitNeverAsks) {
    // Either counter at 1 is enough to silence the question, so each is tried alone with the other
    // left at its starting value.
    for (bool bonus : {true, false}) {
        MenuRig rig;
        (bonus ? rig.rms.BONUS_CUP_COUNTER : rig.rms.ZONE1_COUNTER) = 1;
        for (int quit = 0; quit < 5; ++quit) {
            rig.menu->setScreenState(GameMenu::STATE_PAUSE);
            rig.menu->onFire(nullptr, PauseScreen::ITEM_PAUSE_MENU_QUIT_TO_MENU);
            EXPECT_FALSE(rig.iconDialog().isPopUpGenerated());
        }
        // Here the counter runs on to 5 and does not start over after the fourth quit, unlike the
        // case where nothing has been won.
        EXPECT_EQ(rig.rms.QUIT_TO_MENU_COUNTER, 5);
        GameRMS saved(rig.platform.files());
        saved.loadCountersAndBooleans();
        EXPECT_EQ(saved.QUIT_TO_MENU_COUNTER, 5);
    }
}

TEST(PauseMenu, ReplayRestartsTheLevelInTheGame) {
    MenuRig rig;
    rig.menu->setScreenState(GameMenu::STATE_PAUSE);
    rig.menu->onFire(nullptr, PauseScreen::ITEM_PAUSE_MENU_REPLAY);
    EXPECT_EQ(rig.match->replays, 1);
    EXPECT_EQ(rig.canvas.canvasState, IN_GAME);
    // A replay is not a quit: endForQuit is not called, so no play time is added through it.
    EXPECT_EQ(rig.match->quits, 0);
}

TEST(HelpScreen, ArrowsSwipesAndTheSavedTutorialChoice) {
    auto folder = menutest::freshFolder();
    {
        MenuRig rig(Profile::P1280x720, false, folder);
        rig.menu->setScreenState(GameMenu::STATE_HELP);
        // shared() hands out the help screen as a more general type; the cast is needed to reach
        // page() and tutorialEnabled().
        auto& help = static_cast<const HelpScreen&>(*rig.menu->shared().help);
        for (int k = 0; k < 4; ++k)
            rig.menu->onFire(nullptr, HelpScreen::ITEM_HELP_SCREEN_RIGHT_ARROW);
        // Pages count from 0, so four presses from page 0 stop at 3: the right arrow does not go
        // past the last page or wrap round.
        EXPECT_EQ(help.page(), 3);
        auto swipe = [&](int from, int to) {
            rig.menu->pointerPressed(from, 10);
            rig.menu->pointerReleased(to, 10);
        };
        swipe(300, 200);  // exactly 100 px: no turn
        EXPECT_EQ(help.page(), 3);
        // 101 px to the right is just past the limit and goes back a page; the same distance to
        // the left then goes forward again.
        swipe(200, 301);
        EXPECT_EQ(help.page(), 2);
        swipe(301, 200);
        EXPECT_EQ(help.page(), 3);
        auto& c = rig.constants;
        // Aims at the middle of the touch area, so rounding in the scaled constants cannot put the
        // tap outside it.
        int bx = I(c.HELP_CHECKBOX_TOUCH_X) + I(c.HELP_CHECKBOX_TOUCH_W) / 2;
        int by = I(c.HELP_CHECKBOX_TOUCH_Y) + I(c.HELP_CHECKBOX_TOUCH_H) / 2;
        rig.tap(bx, by);
        EXPECT_FALSE(help.tutorialEnabled());
    }
    MenuRig again(Profile::P1280x720, false, folder);
    again.menu->setScreenState(GameMenu::STATE_HELP);
    auto& help = static_cast<const HelpScreen&>(*again.menu->shared().help);
    // The page is not remembered between runs, whereas the tutorial choice is.
    EXPECT_EQ(help.page(), 0);
    EXPECT_FALSE(help.tutorialEnabled());
}

TEST(Welcome, TickBoxSavesTheChoiceAndATapElsewhereOpensTheGallery) {
    auto folder = menutest::freshFolder();
    {
        MenuRig rig(Profile::P1280x720, false, folder);
        rig.settle();
        rig.menu->onFire(nullptr, MainMenuScreen::ITEM_VELMORA_BTN);
        ASSERT_EQ(rig.screen(), GameMenu::STATE_WELCOME_HALL_OF_FAME);
        auto& c = rig.constants;
        int tx = I(c.HOF_WELCOME_ARROW_BOX_X) + I(c.HOF_WELCOME_ARROW_BOX_WIDTH) / 2;
        int ty = I(c.HOF_WELCOME_ARROW_BOX_Y) + I(c.HOF_WELCOME_ARROW_BOX_HEIGHT) / 2;
        rig.tap(tx, ty);
        EXPECT_TRUE(rig.menu->shared().welcome->tickShown());
        // The tick and the flag are opposites: ticking the box turns the welcome screen off, and
        // clearing the tick turns it on again.
        EXPECT_FALSE(rig.rms.isShowHOFWelcomeScreen);
        rig.tap(tx, ty);
        EXPECT_TRUE(rig.rms.isShowHOFWelcomeScreen);
        // A third tap leaves the box ticked, so the flag on disk is false when the second rig
        // reads it.
        rig.tap(tx, ty);
        rig.tap(I(c.CANVAS_HALF_WIDTH), I(c.CANVAS_HALF_HEIGHT) - 1);
        EXPECT_EQ(rig.screen(), GameMenu::STATE_HALL_OF_FAME);
    }
    // Saved: after a restart the button opens the gallery directly.
    MenuRig again(Profile::P1280x720, false, folder);
    again.menu->onFire(nullptr, MainMenuScreen::ITEM_VELMORA_BTN);
    EXPECT_EQ(again.screen(), GameMenu::STATE_HALL_OF_FAME);
}

TEST(Galleries, APictureWonShowsInItsViewerAfterARestart) {
    auto folder = menutest::freshFolder();
    {
        MenuRig rig(Profile::P1280x720, false, folder);
        // Setting a counter changes memory alone; the save call after it puts the value where the
        // next rig's loadAll finds it.
        rig.rms.ZONE1_COUNTER = 3;
        rig.rms.saveZoneCounter();
        rig.rms.BONUS_CUP_COUNTER = 4;
        rig.rms.saveBonusCupCounter();
    }
    MenuRig rig(Profile::P1280x720, false, folder);
    rig.menu->setScreenState(GameMenu::STATE_HALL_OF_FAME);
    auto* hof = rig.menu->shared().hallOfFame;
    // A locked card does nothing.
    rig.menu->onFire(hof->current().cards[3].get(), hof->kind().cardType);
    EXPECT_EQ(rig.screen(), GameMenu::STATE_HALL_OF_FAME);
    rig.menu->onFire(hof->current().cards[2].get(), hof->kind().cardType);
    ASSERT_EQ(rig.screen(), GameMenu::STATE_HALL_OF_FAME_SHOW_LARGE_IMAGE);
    // Three wins open cards 0 to 2, which stand for pictures 0, 5 and 10. Card 2 therefore shows
    // picture 10, and the viewer's order begins with the chosen picture and carries on round the
    // rest: 10, 0, 5.
    EXPECT_EQ(rig.menu->shared().hallOfFameViewer->displayIndex(), 10);
    EXPECT_EQ(rig.menu->shared().hallOfFameViewer->order(), (std::vector<int>{10, 0, 5}));
    rig.frames(2);
    rig.back();
    EXPECT_EQ(rig.screen(), GameMenu::STATE_HALL_OF_FAME);

    rig.menu->onFire(nullptr, GalleryScreen::ITEM_VELMORA_BONUS_IMG_BTN);
    ASSERT_EQ(rig.screen(), GameMenu::STATE_BONUS_CUP_SCREEN);
    auto* bonus = rig.menu->shared().bonus;
    rig.menu->onFire(bonus->current().cards[1].get(), bonus->kind().cardType);
    ASSERT_EQ(rig.screen(), GameMenu::STATE_BONUS_SCREEN_SHOW_LARGE_IMAGE);
    auto* viewer = rig.menu->shared().bonusViewer;
    EXPECT_EQ(viewer->displayIndex(), 3);
    EXPECT_EQ(viewer->order(), (std::vector<int>{3, 0, 1, 2}));
    // A bonus counter of 4 opens pictures 0 to 3, so entry 3 is the last one set and entry 4 is
    // still locked.
    EXPECT_EQ(rig.rms.BONUS_UNLOCK_ARRAY[3], 1);
    EXPECT_EQ(rig.rms.BONUS_UNLOCK_ARRAY[4], 0);
}

TEST(Galleries, OnlyTheBonusGallerysBackButtonClearsTheKeySets) {
    struct Case {
        int screen;
        int button;
        int after;
        bool keysCleared;
    };
    const Case cases[] = {
        {GameMenu::STATE_HALL_OF_FAME, GalleryScreen::ITEM_VELMORA_BACK_BTN,
         GameMenu::STATE_MAIN_MENU, false},
        {GameMenu::STATE_BONUS_CUP_SCREEN, GalleryScreen::ITEM_BONUS_BACK_BTN,
         GameMenu::STATE_HALL_OF_FAME, true},
    };
    for (const Case& c : cases) {
        MenuRig rig;
        rig.settle();
        rig.menu->setScreenState(c.screen);
        // A key is held by hand and the button is fired without a frame. The resetKeys call in
        // frame() therefore cannot be what clears it, and the result shows the button's own
        // effect.
        rig.canvas.keysHold = Codes::keyUP;
        rig.menu->onFire(nullptr, c.button);
        EXPECT_EQ(rig.screen(), c.after) << "from " << c.screen;
        EXPECT_EQ(rig.canvas.keysHold == 0, c.keysCleared) << "from " << c.screen;
    }
}

}  // namespace

namespace {

TEST(Galleries, ViewerSwipesPastTheThresholdAndThePullTabRisesAndFalls) {
    MenuRig rig;
    rig.rms.ZONE1_COUNTER = 2;  // pictures 0 and 5
    rig.menu->setScreenState(GameMenu::STATE_HALL_OF_FAME);
    auto* hof = rig.menu->shared().hallOfFame;
    rig.menu->onFire(hof->current().cards[0].get(), hof->kind().cardType);
    auto* viewer = rig.menu->shared().hallOfFameViewer;
    ASSERT_EQ(viewer->order(), (std::vector<int>{0, 5}));
    int threshold = I(rig.constants.HOF_MAIN_IMG_DRAG_RESTRICT_AMOUNT);
    // A positive dx drags to the left, which means forward. The drag has to exceed the threshold:
    // exactly that distance leaves picture 0 showing, and one pixel more moves on to picture 5.
    auto swipe = [&](int dx) {
        rig.menu->pointerPressed(600, 5);
        rig.menu->pointerReleased(600 - dx, 5);
    };
    swipe(threshold);
    EXPECT_EQ(viewer->displayIndex(), 0);
    swipe(threshold + 1);
    EXPECT_EQ(viewer->displayIndex(), 5);
    swipe(threshold + 1);
    EXPECT_EQ(viewer->displayIndex(), 0) << "wraps round";
    swipe(-threshold - 1);
    EXPECT_EQ(viewer->displayIndex(), 5) << "backwards wraps too";

    const auto& tab = *viewer->current().tab;
    auto& c = rig.constants;
    rig.tap(tab.getX(), tab.getY());
    EXPECT_TRUE(viewer->tabMovingUp());
    // 200 frames of 90 ms give the tab 18 seconds of menu time, well beyond what the slide needs,
    // so it has come to rest before its position is checked.
    rig.frames(200);
    EXPECT_FALSE(viewer->tabMovingUp());
    // y grows downwards, so a raised tab has the smaller value. It stops a little beyond the limit
    // rather than on it, hence the strict comparison; the way down ends past
    // HOF_LARGE_SCREEN_ARROW_Y in the same manner.
    EXPECT_LT(tab.getY(), I(c.HOF_LARGE_SCREEN_ARROW_MOVING_MAX_Y));
    EXPECT_EQ(tab.getCurrentState(), 1);
    rig.tap(tab.getX(), tab.getY());
    EXPECT_TRUE(viewer->tabMovingDown());
    // A tap while it falls is ignored.
    rig.tap(tab.getX(), tab.getY());
    EXPECT_TRUE(viewer->tabMovingDown());
    EXPECT_FALSE(viewer->tabMovingUp());
    rig.frames(200);
    EXPECT_FALSE(viewer->tabMovingDown());
    EXPECT_GT(tab.getY(), I(c.HOF_LARGE_SCREEN_ARROW_Y));
    EXPECT_EQ(tab.getCurrentState(), 0);
}

}  // namespace

// The ids are written out as numbers so that a changed constant fails here. The two galleries must
// not share any, since the id is what onFire receives.
TEST(Galleries, CardsThumbnailsTabsAndViewerBacksCarryTheirIds) {
    MenuRig rig;
    struct Case {
        int screen;
        // Borrowed from the rig's menu, so the rig has to be declared before the table and outlive
        // it.
        const GalleryScreen* gallery;
        int card, thumbnail, tab, viewerBack;
    };
    const Case cases[] = {
        {GameMenu::STATE_HALL_OF_FAME, rig.menu->shared().hallOfFame, 90, 92, 93, 96},
        {GameMenu::STATE_BONUS_CUP_SCREEN, rig.menu->shared().bonus, 91, 94, 95, 97},
    };
    for (const auto& e : cases) {
        SCOPED_TRACE(e.screen);
        ASSERT_NE(e.gallery, nullptr);
        rig.menu->setScreenState(e.screen);
        const GalleryKind& k = e.gallery->kind();
        EXPECT_EQ(k.cardType, e.card);
        EXPECT_EQ(k.thumbType, e.thumbnail);
        EXPECT_EQ(k.tabType, e.tab);
        EXPECT_EQ(k.viewerBackType, e.viewerBack);
        for (const auto& card : e.gallery->current().cards) EXPECT_EQ(card->getType(), e.card);
    }
}
