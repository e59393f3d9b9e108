#pragma once
// The two picture screens after a won level: the new Hall of Fame picture
// (after a fifth level, while the zone still has pictures to give) and the
// bonus picture of a golden cup sunk in the level, each full screen on black
// and left with a tap. Also the look-up of the picture just won, and the
// warning when a new picture's predecessor is still locked.
#include <map>

#include "game/match/MatchScreen.h"

class RewardScreens : public MatchScreen {
  public:
    explicit RewardScreens(Gameworld& world) : MatchScreen(world) {}

    // On levels 5, 10 and 15, the zone's newest Hall of Fame picture.
    void getLatestUnlockedImg();
    void getLatestUnlockedBonusImg();
    // The index of the zone's newest picture for a zone counter k (after the
    // win), or -1.
    static int latestPictureIndex(int level, int k);
    void drawNewPicture();
    void drawBonusPicture();
    void releasedOnNewPicture();
    void releasedOnBonusPicture();
    // Warns when the picture just won will not show yet in the Hall of Fame.
    void showPopup();

    const platform::Bitmap* addImage = nullptr;
    const platform::Bitmap* bonusUnlockImg = nullptr;
    bool isShowCongratsPopup = true;
    std::map<int, int> chkPreviousUnlockImg;

  private:
    void drawOnBlack(const platform::Bitmap* picture);
};
