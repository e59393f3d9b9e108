#pragma once
// The menus on the headless platform: a full game context for one profile,
// saved files in a fresh folder, the text tables of the source tree, a
// stand-in match and stand-in canvas services that count what they are asked.
// With `withPictures`, the baked pictures of the profile's set are loaded
// when the build has them (layout tests skip otherwise).
#include <atomic>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

#include "CustomBox/DialogBoxWithIcon.h"
#include "CustomBox/MyDialogBox.h"
#include "constants/Constants.h"
#include "database/GameRMS.h"
#include "game/frontend/GameMenu.h"
#include "game/frontend/MatchLink.h"
#include "game/frontend/MenuKit.h"
#include "interfaces/CanvasShared.h"
#include "interfaces/GameContext.h"
#include "locale/Locale.h"
#include "platform/headless/HeadlessPlatform.h"
#include "resource/ResManager.h"
#include "table/TableFixture.h"
#include "tools/DVSoundManager.h"
#include "tools/Graphics.h"
#include "tools/SystemFont.h"
#include "tools/UIFont.h"

namespace menutest {

inline std::filesystem::path freshFolder() {
    return freshTestFolder("menus");
}

inline platform::ScreenSize screenOf(Profile p) {
    static const platform::ScreenSize sizes[kProfileCount] = {
        {1280, 752}, {1280, 720}, {1280, 800},  {960, 540},
        {1024, 552}, {800, 480},  {1920, 1080}, {1024, 600}};
    return sizes[static_cast<int>(p)];
}

// Copies the profile's baked pictures into the private folder, as the shell
// does at start; false when the build has none.
inline bool stagePictures(const std::filesystem::path& dir, Profile p) {
    Constants c = makeConstants(p, screenOf(p).width, screenOf(p).height);
    std::string set = c.GAME_RESOURCE_PATH;
    if (!set.empty() && set.back() == '/') set.pop_back();
    auto from = std::filesystem::path(FROTH_BUILD_DIR) / "pictures" / set;
    if (!std::filesystem::exists(from)) return false;
    std::filesystem::copy(from, dir / "storage" / "Res1",
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    return true;
}

// What the menus did to the match.
struct FakeMatch : MatchLink {
    int enteredLevel = 0;
    int resets = 0;
    int replays = 0;
    int replayCleared = 0;
    int reInits = 0;
    int renders = 0;
    int quits = 0;
    int released = 0;
    int levelTime = 0;
    void enterZone(int firstLevel) override { enteredLevel = firstLevel; }
    void resetRun() override { ++resets; }
    void replayLevel() override { ++replays; }
    void clearReplay() override { ++replayCleared; }
    void reInit() override { ++reInits; }
    void render() override { ++renders; }
    int endForQuit() override {
        ++quits;
        return levelTime;
    }
    void releaseButtons() override { ++released; }
};

// What the menus asked of the canvas.
struct FakeServices : CanvasServices {
    int newGames = 0, ads = 0, rates = 0, moreGames = 0, videos = 0, likes = 0, reminders = 0;
    int quitStatus = -1;
    void startNewGame() override { ++newGames; }
    void pauseGame() override {}
    void showBonusCupPopUp() override {}
    void splashSound() override {}
    void showAds() override { ++ads; }
    void rateUS() override { ++rates; }
    void moregame() override { ++moreGames; }
    void openYoutube() override { ++videos; }
    void openFacebookLikePage() override { ++likes; }
    void initPushNotification() override { ++reminders; }
    void quitApplication(int status) override { quitStatus = status; }
    bool isPointedLSK(int, int) const override { return false; }
    bool isPointedRSK(int, int) const override { return false; }
    int socialLinkState() const override { return 0; }
};

// The menus over a game context of their own (the one the table tests use),
// with the stand-in match and canvas services.
struct MenuRig : TestContext {
    // A rig on `dir` (a folder of freshFolder()) starts again on its saved files.
    explicit MenuRig(Profile p = Profile::P1280x720, bool withPictures = false,
                     std::filesystem::path dir = {})
        : TestContext(p, 1, stagedFolder(p, withPictures, std::move(dir))),
          picturesStaged(std::filesystem::exists(folder / "storage" / "Res1")) {
        ctx.services = &services;
        if (picturesStaged) {
            for (int i = 0; i < 100000 && !res.allLoaded() && !res.loadFailure(); ++i)
                platform.pumpEvents();
        }
        rms.loadAll();
        locale.init();
        auto m = std::make_unique<FakeMatch>();
        match = m.get();
        menu = std::make_unique<GameMenu>(ctx, std::move(m));
        menu->init();
    }
    ~MenuRig() { menu.reset(); }
    MenuRig(const MenuRig&) = delete;
    MenuRig& operator=(const MenuRig&) = delete;

    bool picturesLoaded() const { return picturesStaged && res.allLoaded(); }

    // One menu frame as the canvas runs it: keys, a 90 ms step, drawing.
    void frame() {
        platform.advance(16);
        if (!canvas.isPressed) menu->processKeys();
        canvas.resetKeys();
        if (!box()->isPopUpGenerated() && !iconBox()->isPopUpGenerated()) menu->cycle(90);
        graphics.clear();
        menu->renderer();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Lets the opening's beer slide away so the main menu takes touches.
    void settle() {
        for (int i = 0; i < 1000 && ctx.canvas.beerY <= I(constants.CANVAS_HEIGHT) + 30; ++i)
            frame();
        frame();
    }
    void tap(int x, int y) {
        canvas.isPressed = true;
        menu->pointerPressed(x, y);
        canvas.isPressed = false;
        menu->pointerReleased(x, y);
        frame();
    }
    void back() {
        canvas.keysPressed = Codes::keyRIGHTSOFT;
        frame();
    }
    int screen() const { return menu->screenState(); }
    MyDialogBox& dialog() { return *box(); }
    DialogBoxWithIcon& iconDialog() { return *iconBox(); }

    bool picturesStaged;
    FakeServices services;
    FakeMatch* match = nullptr;
    std::unique_ptr<GameMenu> menu;

  private:
    // A fresh folder with the profile's baked pictures staged when asked.
    static std::filesystem::path stagedFolder(Profile p, bool withPictures,
                                              std::filesystem::path dir) {
        if (dir.empty()) dir = freshFolder();
        if (withPictures) stagePictures(dir, p);
        return dir;
    }
};

}  // namespace menutest
