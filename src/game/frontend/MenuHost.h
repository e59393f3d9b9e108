#pragma once
// What the menus ask of the canvas that owns them: the outside services
// (advertising, browser links, reminders) and the opening's beer picture,
// which the main menu slides away. The canvas implements it; the menus hold
// it by reference for the whole run.
namespace platform {
class Bitmap;
}

// The opening's beer picture and its place; the opening leaves y at 0 when
// it hands the frames to the menus, and the main menu moves it down.
struct OpeningBeer {
    const platform::Bitmap* picture = nullptr;
    int x = 0;
    int y = 0;
};

class MenuHost {
  public:
    virtual ~MenuHost() = default;
    // Shows an interstitial advertisement (the application then takes its
    // background path until it is gone).
    virtual void showAds() = 0;
    // Clears the in-memory rating wish and opens the store's rating page.
    virtual void rateUS() = 0;
    virtual void moregame() = 0;
    virtual void openYoutube() = 0;
    virtual void openFacebookLikePage() = 0;
    // Schedules the local reminder again with a text of the current language.
    virtual void initPushNotification() = 0;
    // True while the application is in the background.
    virtual bool isStop() const = 0;
    virtual OpeningBeer& beer() = 0;
};
