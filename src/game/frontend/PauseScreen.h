#pragma once
// The pause menu, drawn over the frozen match: Resume, Quit, Replay and the
// effects and music switches. It also owns the two ways back from a pause,
// quitToMenu and resumeGame, which the canvas calls when the player answers
// the quit question.
#include <array>
#include <memory>
#include <vector>

#include "game/frontend/MenuScreen.h"

class PauseScreen : public MenuScreen {
  public:
    static constexpr int ITEM_PAUSE_MENU_RESUME = 0;
    static constexpr int ITEM_PAUSE_MENU_SOUND = 1;
    static constexpr int ITEM_PAUSE_MENU_VIBRATION = 2;  // no button carries it
    static constexpr int ITEM_PAUSE_MENU_QUIT_TO_MENU = 3;
    static constexpr int ITEM_PAUSE_MENU_BGSOUND = 4;
    static constexpr int ITEM_PAUSE_MENU_REPLAY = 5;
    // The popup id by which the canvas knows the quit question.
    static constexpr int POPUP_ID_QUIT_TO_MENU = 1;
    static constexpr int QUIT_QUESTIONS = 3;
    // With nothing won, the question comes when the counter stands here.
    static constexpr int QUIT_ASK_AT_A = 0;
    static constexpr int QUIT_ASK_AT_B = 4;

    using MenuScreen::MenuScreen;

    void build() override;
    void paint() override;
    void back() override;
    void press(int x, int y) override;
    void release(int x, int y) override;
    void fire(MenuActor* item, int id) override;
    void liveButtons(std::vector<MenuButton>& out) const override;

    void quitToMenu();
    void resumeGame();
    // Opens quit question k (0 to QUIT_QUESTIONS - 1) with its picture.
    void askQuitQuestion(int k);
    // The twins in the main menu's settings drawer keep these in step.
    void showEffectsOn(bool on);
    void showMusicOn(bool on);

    struct Build {
        // Resume, Quit, Replay, effects, music: the order later code relies on.
        std::vector<std::unique_ptr<MenuItem>> items;
        MenuItem* effects() const { return items[3].get(); }
        MenuItem* music() const { return items[4].get(); }
    };
    const Build& current() const { return *b_.pin(); }

  private:
    void releaseMusic(Build& b, int x, int y);
    void releaseEffects(Build& b, int x, int y);
    void quitRule();

    Rebuildable<Build> b_;
    std::array<Picture, QUIT_QUESTIONS> quittoMenuPopupImg{};
};
