// Touch routing, key bits and the back key, pausing on the way to the
// background, as the canvas hands them to the boxes, the menus and the match.
#include <gtest/gtest.h>

#include "game/table/MatchFields.h"
#include "interfaces/DVKeys.h"
#include "locale/UIMessageCodes.h"
#include "shell/ShellFixture.h"

using namespace shelltest;
using C = Codes;

namespace {

// A game that has reached the menus.
struct InMenus : GameRun {
    // Clearing the log last means that a test sees just the calls it caused itself, not those of
    // loading and the opening. The checks are EXPECTs because gtest's ASSERT macros return from
    // the function and cannot be used in a constructor.
    InMenus(int w = 1280, int h = 720) : GameRun(w, h) {
        EXPECT_TRUE(load());
        playOpening();
        EXPECT_EQ(canvas().canvasState(), constants().CANVAS_STATE_IN_MENU);
        log.calls.clear();
    }
    std::optional<std::string> text(int id) { return canvas().context().locale.getMessage(id); }
};

}  // namespace

TEST(TouchRouting, TouchesReachTheMenusAndTheMatchWithTheStatusBarOffsetAdded) {
    // Two heights need an offset of 48 and one needs none, so neither a missing nor a constant
    // offset passes. On 1280x752 a tap at y 9 must arrive as 57; on 1280x720 it stays 9. The x
    // coordinate is passed on unchanged.
    for (auto [w, h, offset] : {std::tuple{1280, 752, 48}, {1280, 720, 0}, {1024, 552, 48}}) {
        InMenus game(w, h);
        game.platform->pointerDown(100, 0);
        game.platform->pointerMove(100, 5);
        game.platform->pointerUp(100, 5);
        EXPECT_TRUE(game.log.has("menu.pointerPressed 100 " + std::to_string(offset)))
            << w << "x" << h;
        EXPECT_TRUE(game.log.has("menu.pointerDragged 100 " + std::to_string(offset + 5)));
        EXPECT_TRUE(game.log.has("menu.pointerReleased 100 " + std::to_string(offset + 5)));

        // Starting a game moves the touches from the menus to the match, with the same offset.
        game.canvas().startNewGame();
        EXPECT_TRUE(game.log.has("match.init"));
        game.platform->tap(7, 9);
        EXPECT_TRUE(game.log.has("match.pointerPressed 7 " + std::to_string(9 + offset)));
        EXPECT_TRUE(game.log.has("match.pointerReleased 7 " + std::to_string(9 + offset)));
    }
}

TEST(TouchRouting, AnOpenBoxTakesEveryTouchAndTheMenusDoNotAdvance) {
    InMenus game;
    GameCanvas& canvas = game.canvas();
    canvas.dialogBox().Alert(std::string("Cheers!"));
    game.platform->pointerDown(10, 10);
    game.platform->pointerMove(40, 10);
    EXPECT_EQ(canvas.shared().keysPressed, 0);  // no drag key while a box is open
    game.platform->pointerUp(40, 10);
    // The stem covers the pressed, dragged and released calls at once, so not one of the three
    // touches may have leaked through to the menus.
    EXPECT_EQ(game.log.count("menu.pointer"), 0);
    game.frames(1);
    // The menus' keys still run, their step does not; the answered alert closes.
    EXPECT_TRUE(game.log.has("menu.processKeys"));
    EXPECT_FALSE(game.log.has("menu.cycle 90"));
    EXPECT_FALSE(canvas.dialogBox().isPopUpGenerated());
    EXPECT_NE(game.platform->sound().currentMusic().find("title"), std::string::npos);
    // The frame that closed the box still skipped the menus' step; this is the first one to run it
    // again.
    game.frames(1);
    EXPECT_TRUE(game.log.has("menu.cycle 90"));
}

// Dragging right by 30 pixels gives LEFT, and dragging down gives UP. The frame run while the
// finger is down leaves the keys unprocessed; the first frame after the lift hands them to the
// menus and then empties keysPressed.
TEST(KeyBits, ADragPressesTheKeyAgainstItsMotionOnceTheFingerLifts) {
    InMenus game;
    CanvasShared& keys = game.canvas().shared();
    game.platform->pointerDown(100, 100);
    game.platform->pointerMove(130, 100);
    game.frames(1);  // a finger is down: the keys wait
    EXPECT_FALSE(game.log.has("menu.processKeys"));
    game.platform->pointerUp(130, 100);
    EXPECT_EQ(keys.keysPressed, C::keyLEFT | C::keyANY);
    game.frames(1);
    EXPECT_TRUE(game.log.has("menu.processKeys"));
    EXPECT_EQ(keys.keysPressed, 0);

    // Right and down: the later (vertical) press replaces the pressed set.
    game.platform->pointerDown(100, 100);
    game.platform->pointerMove(120, 130);
    game.platform->pointerUp(120, 130);
    EXPECT_EQ(keys.keysPressed, C::keyUP | C::keyANY);
    // keysHold adds each press to what it already has, while keysPressed keeps just the latest
    // one, so LEFT is still here although the vertical press removed it above.
    EXPECT_EQ(keys.keysHold, C::keyLEFT | C::keyUP | C::keyANY);
    // Moves without a finger down change nothing.
    game.platform->pointerMove(10, 10);
    EXPECT_EQ(keys.keysPressed, C::keyUP | C::keyANY);
}

TEST(KeyBits, TheCodeTableGivesEachCodeItsMaskAndAlwaysKeyAny) {
    struct Case {
        int code;
        int mask;
    };
    // The code names do not predict the masks: pdKeyUP gives keyB, while pdKeyT gives keyDOWN.
    // pdKeyBACK, pdKeyLEFTSOFT and 0 have no bit of their own and give keyANY alone.
    const Case cases[] = {
        {DVKeys::pdKeyRIGHTSOFT, C::keyRIGHTSOFT | C::keyANY},
        {DVKeys::pdKeyBACK, C::keyANY},
        {0, C::keyANY},
        {DVKeys::pdKeyT, C::keyDOWN | C::keyANY},
        {DVKeys::pdKeyP, C::keySELECT | C::keyANY},
        {DVKeys::pdKeyQ, C::keyFIRE | C::keyANY},
        {DVKeys::pdKeyUP, C::keyB | C::keyANY},
        {DVKeys::pdKeyLEFTSOFT, C::keyANY},
        {DVKeys::pdKey9, C::keyNUM9 | C::keyANY},
        {DVKeys::pdkeyDial, C::keyNUM3 | C::keyANY},
    };
    for (const Case& c : cases) EXPECT_EQ(getKeyState(c.code), c.mask) << c.code;

    CanvasShared keys;
    keys.keyPressedForTouch(DVKeys::pdKeyQ);
    keys.keyPressedForTouch(DVKeys::pdKeyLEFT);
    EXPECT_EQ(keys.keysPressed, C::keyLEFT | C::keyANY);  // only the second press
    EXPECT_EQ(keys.keysHold, C::keyLEFT | C::keyFIRE | C::keyANY);
    keys.keyReleasedForTouch(DVKeys::pdKeyLEFT);
    // A release removes the whole mask of its code, keyANY included: LEFT, FIRE and ANY less LEFT
    // and ANY leaves FIRE. So keyANY can be missing from keysHold while another key is still down.
    EXPECT_EQ(keys.keysHold, C::keyFIRE);
    keys.keyPressedForTouch(DVKeys::pdKeyQ);
    // resetKey takes the bit out of keysPressed and leaves keysHold alone, so a key can be used up
    // as a press and still count as held.
    keys.resetKey(C::keyFIRE);
    EXPECT_EQ(keys.keysPressed, C::keyANY);
    EXPECT_TRUE(keys.keyIsHeld(C::keyFIRE));
    // A point on the region's left edge is outside, and one pixel further in is inside. The dialog
    // boxes' buttons differ: a release on their far edges counts as a hit.
    EXPECT_FALSE(CanvasShared::isPointedInRegion(0, 5, 0, 0, 10, 10));
    EXPECT_TRUE(CanvasShared::isPointedInRegion(1, 9, 0, 0, 10, 10));
}

TEST(BackKey, AnswersABoxWithButtonsAndOtherwiseActsAsTheRightSoftKey) {
    InMenus game;
    GameCanvas& canvas = game.canvas();
    MyDialogBox& box = canvas.dialogBox();
    box.Ask(std::string("Another round?"));
    // Back means no to a question and must not also leave a key behind, or the screen under the
    // box would act on the same press.
    canvas.backKey();
    EXPECT_TRUE(box.NO);
    EXPECT_FALSE(box.YES);
    EXPECT_EQ(canvas.shared().keysPressed, 0);

    box.Alert(std::string("Last call!"));
    canvas.backKey();
    // An alert has a single button, and answering it sets both flags, as a touch on it does.
    EXPECT_TRUE(box.YES && box.NO);

    // A box without buttons lets the key through to the screen behind it.
    box.None(std::string("Pouring..."));
    canvas.backKey();
    EXPECT_TRUE(canvas.shared().keyWasPressed(C::keyRIGHTSOFT));
    EXPECT_FALSE(box.YES || box.NO);
}

// The back key waits for the next frame; a box with buttons that opens
// before that frame (a tap on a button, a social reply) takes it as if the
// key had come after it, and every kind of box closes.
TEST(BackKey, PressedJustBeforeABoxWithButtonsOpensItAnswersThatBox) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing. The
        // login text comes in as an argument since it can be read only once the case's game
        // exists.
        void (*open)(GameCanvas&, const std::optional<std::string>& login);
        const char* call;  // what the answer hands on, if anything
    };
    const Case cases[] = {
        {"plain alert", [](GameCanvas& c, auto&) { c.dialogBox().Alert(std::string("Cheers!")); },
         nullptr},
        {"login question", [](GameCanvas& c, auto& login) { c.dialogBox().Ask(login); }, nullptr},
        {"quit question",
         [](GameCanvas& c, auto&) {
             // The id has to be set by the time the answer is handled, because it is what ties
             // this box to the quit question; Ask leaves it in place.
             c.iconBox().setPopupId(GameCanvas::POPUP_ID_QUIT_TO_MENU);
             c.iconBox().Ask(std::string("Leaving so soon?"));
         },
         "menu.resumeGame"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        InMenus game;
        GameCanvas& canvas = game.canvas();
        // No box is open yet, so this press becomes a pending right soft key.
        canvas.backKey();
        k.open(canvas, game.text(UIMessageCodes::FB_LOGIN_TO_FB));
        // One frame has to do both: turn the pending key into the box's answer and close the box.
        // For the quit question that answer is no, hence the resumeGame call.
        game.frames(1);
        EXPECT_FALSE(canvas.dialogBox().isPopUpGenerated());
        EXPECT_FALSE(canvas.iconBox().isPopUpGenerated());
        if (k.call) {
            EXPECT_TRUE(game.log.has(k.call));
        }
    }
}

// Uses GameRun directly because InMenus would already have played the opening this test needs to
// interrupt.
TEST(BackKey, PressedDuringTheLogoItQuitsWhenTheFrothStarts) {
    GameRun game(1280, 720);
    ASSERT_TRUE(game.load());
    game.frames(20);
    // Needs the login question to be open, which it is after the 20 frames above; otherwise this
    // press would itself become the pending key.
    game.platform->pressBack();  // answers the login question
    game.frames(1);
    game.platform->pressBack();  // pending right soft key
    game.platform->tap(640, 100);
    // The key stays pending through the rest of the logo and is acted on once the froth stage
    // starts, which ends the application with status 0.
    game.frames(100);
    EXPECT_TRUE(game.platform->exitRequested());
    EXPECT_EQ(game.platform->exitStatus(), 0);
}

TEST(PauseAndResume, TheBackgroundPausesAnAimingMatchButNotItsIntro) {
    {
        InMenus game;
        game.canvas().startNewGame();
        // The canvas decides from the match's state whether to pause, so setting it in the log is
        // enough to choose the case.
        game.log.matchState = MatchFields::STATE_CURSOR_MOVE;
        game.platform->deactivate();
        EXPECT_TRUE(game.canvas().shared().isStop);
        EXPECT_TRUE(game.log.has("menu.setScreenState 7"));
        EXPECT_TRUE(game.log.has("menu.pauseResume"));
        EXPECT_EQ(game.canvas().canvasState(), game.constants().CANVAS_STATE_IN_MENU);
        const int cycles = game.log.count("menu.cycle");
        game.frames(3);
        EXPECT_EQ(game.log.count("menu.cycle"), cycles);  // no frames in the background
        game.platform->activate();
        EXPECT_TRUE(game.platform->sound().currentMusic().empty());  // a paused match stays silent
        game.frames(1);
        // Exactly one more cycle: the frames missed in the background are not made up afterwards.
        EXPECT_EQ(game.log.count("menu.cycle"), cycles + 1);
    }
    {
        InMenus game;
        game.canvas().startNewGame();
        // In this state the pause screen is not opened. The music still stops in the background,
        // but unlike in the paused match it comes back with the title.
        game.log.matchState = MatchFields::STATE_MANAGER;
        game.platform->deactivate();
        EXPECT_FALSE(game.log.has("menu.setScreenState 7"));
        EXPECT_TRUE(game.platform->sound().currentMusic().empty());
        // Without the cap, the first step back would carry these 5,000 ms and the match would jump
        // ahead.
        game.platform->advance(5000);  // time in the background
        game.platform->activate();
        EXPECT_NE(game.platform->sound().currentMusic().find("title"), std::string::npos);
        game.frames(1);
        // The first frame back gets the capped step.
        EXPECT_TRUE(
            game.log.has("match.cycle " + std::to_string(game.constants().DELTAMS_GAMEPLAY)));
    }
}

TEST(DialogAnswers, TheSynchronisationBoxTimesOutAndRestartsTheTitleAsMusic) {
    InMenus game;
    MyDialogBox& box = game.canvas().dialogBox();
    box.None(game.text(UIMessageCodes::FB_SYNC_MESSAGE));
    EXPECT_TRUE(game.platform->sound().currentMusic().empty());  // opening a box stops it
    game.frames(10000 / GameRun::FRAME_MS);                      // 9,984 ms: not yet
    EXPECT_TRUE(box.isPopUpGenerated());
    // The box closes after more than 10 s. At 16 ms a frame, two more bring its clock from 9,984
    // to 10,016 ms.
    game.frames(2);
    EXPECT_FALSE(box.isPopUpGenerated());
    EXPECT_NE(game.platform->sound().currentMusic().find("title"), std::string::npos);
}

TEST(DialogAnswers, TheQuitQuestionOfThePauseMenuQuitsOrResumes) {
    for (bool yes : {true, false}) {
        InMenus game;
        DialogBoxWithIcon& box = game.canvas().iconBox();
        box.setPopupId(GameCanvas::POPUP_ID_QUIT_TO_MENU);
        // The flag is set by hand, so the test covers what the canvas does with an answer and not
        // how a touch or key produces it.
        box.Ask(std::string("Leaving so soon?"));
        (yes ? box.YES : box.NO) = true;
        game.frames(1);
        EXPECT_FALSE(box.isPopUpGenerated());
        // Closing the box by itself keeps the id, so the canvas has to clear it here. Left in
        // place, it would make the next picture box count as the quit question.
        EXPECT_EQ(box.getPopupId(), DialogBoxWithIcon::NO_POPUP_ID);
        EXPECT_TRUE(game.log.has(yes ? "menu.quitToMenu" : "menu.resumeGame"));
    }
}

// In the game state an open box replaces the match's normal step: the frame calls
// cycleMyDialogBox, and the 16 ms cycle that a frame would otherwise bring is absent.
TEST(DialogAnswers, InTheGameStateTheMatchAnswersItsOwnBoxes) {
    InMenus game;
    game.canvas().startNewGame();
    game.canvas().dialogBox().Ask(std::string("Rate us?"));
    game.frames(1);
    EXPECT_TRUE(game.log.has("match.cycleMyDialogBox"));
    EXPECT_FALSE(game.log.has("match.cycle 16"));
}

TEST(PlayTimeStatus, JoinsTheLeadInTheTimeAndItsUnit) {
    InMenus game;
    const Locale& locale = game.canvas().context().locale;
    const std::string lead = locale.getText(UIMessageCodes::FACEBOOK_MSG);
    const std::string min = locale.getText(UIMessageCodes::FACEBOOK_MSG_MIN);
    const std::string hrs = locale.getText(UIMessageCodes::FACEBOOK_MSG_HRS);
    const std::string playing = locale.getText(UIMessageCodes::FB_IS_PLAYING_RBT);
    // Below 60 s there is no time to show, so the plain status is used. Up to 3,599 s the form is
    // minutes and seconds: 754 s is 12 x 60 + 34, so 12:34. From 3,600 s it is hours and minutes,
    // with seconds dropped. 60 s and 3,600 s both give 01:00, and just the unit tells them apart.
    // Parts are padded to two digits, but 100 hours keeps its third.
    const std::pair<int, std::string> cases[] = {
        {0, playing},
        {59, playing},
        {60, lead + "01:00" + min},
        {754, lead + "12:34" + min},
        {3599, lead + "59:59" + min},
        {3600, lead + "01:00" + hrs},
        {10 * 3600 + 5 * 60, lead + "10:05" + hrs},
        {5 * 3600 + 10 * 60, lead + "05:10" + hrs},
        {100 * 3600, lead + "100:00" + hrs},
    };
    for (const auto& [seconds, status] : cases)
        EXPECT_EQ(GameCanvas::playTimeStatus(locale, seconds), status) << seconds;
}

TEST(PauseAndResume, ReturningToTheMainMenuRestartsTheTitleUnlessAPlainBoxIsOpen) {
    InMenus game;
    GameCanvas& canvas = game.canvas();
    const auto music = [&game] { return game.platform->sound().currentMusic(); };
    // The title restarts on return only if the menus report the main menu, so the screen is set
    // before going to the background.
    game.log.menuScreen = menuscreens::STATE_MAIN_MENU;
    // The brand intro is a picture box without a popup id: the title keeps playing.
    canvas.iconBox().Alert(std::string("Meet the models"));
    game.platform->deactivate();
    EXPECT_TRUE(music().empty());
    game.platform->activate();
    EXPECT_NE(music().find("title"), std::string::npos);
    // Closed first, so that the plain box is the only one open in the second half and alone
    // accounts for the silence.
    canvas.iconBox().setPopUpGenereted(false);

    canvas.dialogBox().Ask(std::string("Share?"));
    game.platform->deactivate();
    game.platform->activate();
    EXPECT_TRUE(music().empty());
}

TEST(PauseAndResume, TheBackgroundDuringLoadingPausesTheSoundAndNothingElse) {
    GameRun game(1280, 720);
    // load() is left out on purpose: three frames create the canvas but do not finish its
    // pictures.
    game.frames(3);  // the canvas exists, its pictures are still loading
    ASSERT_NE(game.app->gameCanvas(), nullptr);
    ASSERT_EQ(game.canvas().canvasState(), game.constants().CANVAS_STATE_LOADING);
    game.platform->deactivate();
    game.platform->activate();
    EXPECT_TRUE(game.platform->sound().currentMusic().empty());
    // Loading must still run to its end after the interruption.
    EXPECT_TRUE(game.load());
}

TEST(GoldenCupAlert, ShowsAtTheFirstThreeLevelStartsAndIsSavedEachTime) {
    InMenus game;
    GameCanvas& canvas = game.canvas();
    GameRMS& rms = canvas.rms();
    const int before = rms.SHOW_BONUS_POPUP_COUNTER;
    // The alert is shown only while this counter is above zero, so the test would prove nothing if
    // it started at zero.
    ASSERT_GT(before, 0);
    canvas.showBonusCupPopUp();
    EXPECT_TRUE(canvas.iconBox().isPopUpGenerated());
    EXPECT_EQ(canvas.iconBox().getMessage(),
              canvas.context().locale.getMessage(UIMessageCodes::GAME_START_BONUS_CUP_ALERT_MSG));
    EXPECT_EQ(canvas.iconBox().alignment, DialogBoxWithIcon::ALIGN_IMAGE_LEFT);
    EXPECT_EQ(rms.SHOW_BONUS_POPUP_COUNTER, before - 1);
    // A second GameRMS over the same files sees just what was written, which shows that the lower
    // count was saved and not merely changed in memory.
    GameRMS reread(game.platform->files());
    reread.loadBonusCupCounter();
    EXPECT_EQ(reread.SHOW_BONUS_POPUP_COUNTER, before - 1);

    // With every bonus picture won it is not shown, and nothing changes.
    canvas.iconBox().setPopUpGenereted(false);
    // Once the won count equals the total there is nothing left to announce, so the call returns
    // without opening the box or using up one of the remaining showings. The box had to be closed
    // above, or the next check would see the earlier alert.
    rms.BONUS_CUP_COUNTER = game.constants().BONUS_SCREEN_TOTAL_VELMORA_SMALL_IMAGES;
    canvas.showBonusCupPopUp();
    EXPECT_FALSE(canvas.iconBox().isPopUpGenerated());
    EXPECT_EQ(rms.SHOW_BONUS_POPUP_COUNTER, before - 1);
}
