#pragma once
// The head-up display of the play screen: the watch with its clock text and
// its colour phases (green, then yellow, then the plain watch for the last
// ten seconds, golden after a time bonus), the two drunkenness meters, the
// score line, the streak text with the floating points, and the two turn
// banners.
#include <memory>
#include <optional>

#include "game/match/MatchScreen.h"
#include "platform/Bitmap.h"

class MatchHud : public MatchScreen {
  public:
    explicit MatchHud(Gameworld& world);

    void fetchMeterPictures();
    // The watch for a new level: its two fading pictures requested afresh.
    void initTimerCircle();
    void gameTimerCycle();
    void drawTimerCircle();
    void drawClockText();
    void drawUserToxicityBar();
    void drawAiToxicityBar();
    void drawScoreLine();
    void drawStreakAndFloatingScore();
    void drawYourTurn();
    void drawOpponentTurn();

    int clkTime = 70;
    double greenAlpha = 1;
    double yellowAlpha = 1;
    int lastGreenTime = 0;
    int lastYellowTime = 0;
    const platform::Bitmap* greenPicture() const { return green_ ? &*green_ : nullptr; }
    const platform::Bitmap* yellowPicture() const { return yellow_ ? &*yellow_ : nullptr; }

  private:
    // Meter pixels for a value: the fill grows up from the frame's bottom.
    void drawMeter(const platform::Bitmap* frame, const platform::Bitmap* fill, int frameX,
                   int fillDx, int fillDy, int value);
    void requestWatch(std::optional<platform::Bitmap>& slot, const char* file);

    const platform::Bitmap* imgTimer_ = nullptr;
    const platform::Bitmap* timerGoldenImg_ = nullptr;
    std::optional<platform::Bitmap> green_;
    std::optional<platform::Bitmap> yellow_;
    int watchGeneration_ = 0;  // drops a picture that arrives for an earlier level
    // A decode may finish after this HUD is gone; it then finds the token expired.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    const platform::Bitmap* userFrame_ = nullptr;
    const platform::Bitmap* userFill_ = nullptr;
    const platform::Bitmap* aiFrames_[3] = {nullptr, nullptr, nullptr};
    const platform::Bitmap* aiFill_ = nullptr;
};

// Fades a watch picture: every pixel's alpha becomes alpha * m + offset,
// kept within 0..255, inside `area`. Fully transparent pixels stay
// transparent, so the fade never draws a box around the watch.
void fadeAlpha(platform::Bitmap& picture, platform::Rect area, double m, double offset);
