#pragma once
// What the match asks of the layers above it: the canvas (pause, interstitial,
// links, the golden-cup alert) and the menus (zone selection, zone start, the
// countdown's reference, the gallery pictures). The shell implements it and
// hands it to the match when it creates it.
#include <cstdint>

namespace platform {
class Bitmap;
}

class MatchHost {
  public:
    virtual ~MatchHost() = default;

    // Canvas.
    virtual void pauseGame() = 0;          // opens the pause menu where allowed
    virtual void showAds() = 0;            // asks for an interstitial
    virtual void rateUS() = 0;             // opens the store's rating page
    virtual void showBonusCupPopUp() = 0;  // the golden-cup alert while due

    // Menus.
    virtual void enterZoneSelection() = 0;  // menus to zone selection (canvas state is the match's)
    virtual void setDefault() = 0;          // zone tabs back to rest, zone 1 in front
    virtual void setDefaultPosition(int zoneIndex) = 0;
    virtual void startZone() = 0;  // the menus' zone start for the match's level
    virtual int64_t lasttimeSaved() const = 0;
    virtual void setLasttimeSaved(int64_t ms) = 0;
    virtual bool isFromGameMenu() const = 0;
    virtual void setIsFromGameMenu(bool value) = 0;

    // Pictures the menus hold; null while absent.
    virtual const platform::Bitmap* hallOfFameImage(int index) const = 0;  // 0..49
    virtual const platform::Bitmap* bonusImage(int index) const = 0;       // 0..29
    virtual const platform::Bitmap* popupTimebonusImg() const = 0;
    virtual const platform::Bitmap* popupAutoclrImg() const = 0;
    virtual const platform::Bitmap* popupModelImg() const = 0;
    virtual const platform::Bitmap* imgHofWelcomeArrow() const = 0;
};
