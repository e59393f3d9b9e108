#pragma once
// The two-second loading screen before every level: the level's number
// within its zone, a short line for that level and a cup picture. It then
// hands over to aiming, with the game music and, while due, the golden-cup
// alert.
#include <memory>
#include <optional>
#include <string>

#include "game/match/MatchScreen.h"
#include "tools/SystemFont.h"

class Sprite1;

class LoadingScreen : public MatchScreen {
  public:
    explicit LoadingScreen(Gameworld& world);
    ~LoadingScreen();

    void initLoading();
    void cycle(int ms);
    void draw();

    std::string strFilling;
    int cupFrame = 0;

  private:
    const platform::Bitmap* loadingBackGround_ = nullptr;
    const platform::Bitmap* imgLoadingTextStrip_ = nullptr;
    std::unique_ptr<Sprite1> loadingSprite_;
    std::optional<NativeTextArea> textAreaLoadingScreenBox_;
};
