#pragma once
// The lose screen, after a level lost by time or by an emptied rack: over the
// frozen table a picture slides down, then a time-up or game-over animation
// in the player's language plays once and holds its last frame, then a tip
// may appear. Menu leads to zone selection, Replay to the same level again.
#include <memory>

#include "game/match/MatchScreen.h"
#include "menu/ButtonGroup.h"

class Sprite1;

class LoseScreen : public MatchScreen {
  public:
    // The slide's speed, pixels per millisecond.
    static constexpr double SLIDE_PX_PER_MS = 0.5;

    explicit LoseScreen(Gameworld& world);
    ~LoseScreen();

    void initLoseItem();
    void loseAnimation();
    void gameOverAnimation();
    // Binds the saved language's sheets to the sprites that exist.
    void bindLanguageSheets(int language);
    void cycle(int ms);
    void draw();
    void pressed(int x, int y) { buttons_.touchPressed(x, y); }
    void dragged(int x, int y) { buttons_.touchDragged(x, y); }
    void released(int x, int y) { buttons_.touchReleased(x, y); }
    void onFire(int id);
    void back();

    int loseY = 0;
    double panPixelsToMoveFP = 0;
    Sprite1* spriteTimeUp() const { return spriteTimeUp_.get(); }
    Sprite1* spriteGameOver() const { return spriteGameOver_.get(); }
    // Menu (id 0) and Replay (id 2).
    const ButtonGroup& buttons() const { return buttons_; }

  private:
    std::unique_ptr<Sprite1> makeSprite(const platform::Bitmap* sheet, int columns, int rows);
    void playOnce(Sprite1& sprite, bool byTime);
    void giveTip(bool byTime);
    bool rackLost() const;

    const platform::Bitmap* imgLose_ = nullptr;
    std::unique_ptr<Sprite1> spriteTimeUp_;
    std::unique_ptr<Sprite1> spriteGameOver_;
    ButtonGroup buttons_;
};
