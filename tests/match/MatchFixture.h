#pragma once
// The match on the headless platform: a context whose picture folder holds
// placeholder pictures (one pixel each) except for the two aiming bars and the
// zone intro's boxes, which have their real sizes from the art sets, so that
// aiming and the intro's slide work as in play; a
// host that records what the match asks of the menus and the canvas; and the
// canvas's frame and touch routing.
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "game/match/Gameworld.h"
#include "game/match/MatchHost.h"
#include "game/table/AI1.h"
#include "game/table/Player.h"
#include "menu/MenuItem.h"
#include "table/TableFixture.h"

// The art set that serves a profile, and the bar sizes it gives.
struct BarSizes {
    int directionWidth, directionHeight, powerWidth, powerHeight;
    // The set's scale against the 1280 pictures.
    double scale;
};

inline BarSizes barSizesFor(Profile p) {
    const char* set = "1280x720";
    switch (p) {
        case Profile::P960x540:
            set = "960x540";
            break;
        case Profile::P1024x552:
        case Profile::P1024x600:
            set = "1024x600";
            break;
        case Profile::P800x480:
            set = "800x480";
            break;
        case Profile::P1920x1080:
            set = "1920x1080";
            break;
        default:
            break;
    }
    std::ifstream in(std::string(FROTH_SOURCE_DIR) + "/art/sets.txt");
    std::string line;
    double scale = 1;
    int dirW = 0, powH = 0;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string name;
        words >> name;
        if (name != set) continue;
        for (std::string w; words >> w;) {
            const auto eq = w.find('=');
            if (eq == std::string::npos) continue;
            const std::string key = w.substr(0, eq);
            const std::string value = w.substr(eq + 1);
            if (key == "scale") scale = std::stod(value);
            if (key == "dir_bar_w") dirW = std::stoi(value);
            if (key == "pow_bar_h") powH = std::stoi(value);
        }
    }
    return {dirW, static_cast<int>(std::lround(56 * scale)),
            static_cast<int>(std::lround(64 * scale)), powH, scale};
}

// Writes a one-pixel picture for every general and brand image, and the bars
// at their sizes, into the folder the registry reads.
inline std::filesystem::path withPictures(std::filesystem::path dir, Profile p) {
    const auto folder = dir / "storage" / "Res1";
    std::filesystem::create_directories(folder);
    const BarSizes bars = barSizesFor(p);
    std::map<std::string, std::pair<int, int>> sizes{
        {"direction_bar.png", {bars.directionWidth, bars.directionHeight}},
        {"fill_direction_bar.png", {bars.directionWidth, bars.directionHeight}},
        {"velocity_bar.png", {bars.powerWidth, bars.powerHeight}},
        {"fill_velocity_bar.png", {bars.powerWidth, bars.powerHeight}},
    };
    // The zone intro's slide turns at the box's height.
    const int introBoxW = static_cast<int>(std::lround(560 * bars.scale));
    const int introBoxH = static_cast<int>(std::lround(380 * bars.scale));
    for (const char* box :
         {"manager_playerIntro1.png", "manager_playerIntro2.png", "manager_playerIntro3.png"})
        sizes[box] = {introBoxW, introBoxH};
    auto write = [&](const std::string& name) {
        if (name.empty()) return;
        const auto path = folder / name;
        std::filesystem::create_directories(path.parent_path());
        const auto it = sizes.find(std::filesystem::path(name).filename().string());
        const auto [w, h] = it == sizes.end() ? std::pair{1, 1} : it->second;
        platform::Bitmap(w, h, 0xFF808080u).savePng(path.string().c_str());
    };
    for (int id = 0; id < ResManager::GENERAL_IMAGE_COUNT; ++id) {
        write(std::string(ResManager::generalFileName(id)));
    }
    for (int id = 0; id < ResManager::VELMORA_IMAGE_COUNT; ++id)
        write(ResManager::brandFileName(id));
    for (int n = 0; n < ResManager::FONT_STRIP_COUNT; ++n) write(ResManager::fontFileName(n));
    return dir;
}

struct FakeHost : MatchHost {
    int pauses = 0, ads = 0, ratings = 0, bonusPopups = 0, zoneSelections = 0, zoneStarts = 0;
    int64_t lastSaved = 0;
    bool fromGameMenu = true;
    std::function<void()> onStartZone;

    void pauseGame() override { ++pauses; }
    void showAds() override { ++ads; }
    void rateUS() override { ++ratings; }
    void showBonusCupPopUp() override { ++bonusPopups; }
    void enterZoneSelection() override { ++zoneSelections; }
    void setDefault() override {}
    void setDefaultPosition(int) override {}
    void startZone() override {
        ++zoneStarts;
        if (onStartZone) onStartZone();
    }
    int64_t lasttimeSaved() const override { return lastSaved; }
    void setLasttimeSaved(int64_t ms) override { lastSaved = ms; }
    bool isFromGameMenu() const override { return fromGameMenu; }
    void setIsFromGameMenu(bool v) override { fromGameMenu = v; }
    const platform::Bitmap* hallOfFameImage(int) const override { return nullptr; }
    const platform::Bitmap* bonusImage(int) const override { return nullptr; }
    const platform::Bitmap* popupTimebonusImg() const override { return nullptr; }
    const platform::Bitmap* popupAutoclrImg() const override { return nullptr; }
    const platform::Bitmap* popupModelImg() const override { return nullptr; }
    const platform::Bitmap* imgHofWelcomeArrow() const override { return nullptr; }
};

struct MatchRun {
    explicit MatchRun(Profile p = Profile::P1280x720, uint64_t seed = 1)
        : MatchRun(p, seed, withPictures(freshTestFolder("match"), p)) {}
    // A match over a folder already holding its pictures (withPictures, with
    // some of them replaced).
    MatchRun(Profile p, uint64_t seed, std::filesystem::path folder)
        : t(p, seed, std::move(folder)), world(t.ctx, host) {
        // Pictures arrive one per event; the match needs all of them.
        for (int i = 0; i < 20000 && !t.res.allLoaded(); ++i) t.platform.pumpEvents();
        EXPECT_TRUE(t.res.allLoaded());
        host.onStartZone = [this] { startZone(world.gameLevel); };
    }

    // What the menus' zone start does.
    void startZone(int firstLevel) {
        world.setState(MatchFields::STATE_MANAGER);
        world.gameLevel = firstLevel;
        world.aitoxicityIncreases = world.usertoxicityIncreases = 0;
        world.playerScores = PlayerScores{};
        world.zone_one_score = world.zone_two_score = world.zone_three_score = 0;
        world.init();
        t.canvas.canvasState = t.constants.CANVAS_STATE_IN_GAME;
        host.lastSaved = t.platform.currentTimeMillis();
    }

    // One frame as the canvas runs it.
    void frame(int ms = 16) {
        t.platform.advance(ms);
        t.platform.pumpEvents();
        const int capped = std::min(ms, t.constants.DELTAMS_GAMEPLAY);
        if (t.ctx.dialogBox.isPopUpGenerated()) {
            t.ctx.dialogBox.advance(capped);
            world.cycleMyDialogBox();
        } else if (t.ctx.iconBox.isPopUpGenerated()) {
            t.ctx.iconBox.advance(capped);
            world.cycleDialogBoxWithIcon();
        } else {
            world.cycle(capped);
        }
        t.graphics.clear();
        world.renderer();
    }
    void frames(int count, int ms = 16) {
        for (int i = 0; i < count; ++i) frame(ms);
    }
    // A tap as the canvas routes it: to an open box first.
    void tap(int x, int y) {
        if (t.ctx.dialogBox.isPopUpGenerated()) {
            t.ctx.dialogBox.touchPressed(x, y);
            t.ctx.dialogBox.touchRelesed(x, y);
        } else if (t.ctx.iconBox.isPopUpGenerated()) {
            t.ctx.iconBox.touchPressed(x, y);
            t.ctx.iconBox.touchRelesed(x, y);
        } else {
            world.pointerPressed(x, y);
            world.pointerReleased(x, y);
        }
    }
    void tapButton(const MenuItem* b) {
        ASSERT_NE(b, nullptr);
        tap(b->getX(), b->getY());
    }
    // Runs frames until `done` holds, at most `limit` frames.
    template <class Done>
    bool runUntil(Done done, int limit = 5000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    bool boxOpen() {
        return t.ctx.dialogBox.isPopUpGenerated() || t.ctx.iconBox.isPopUpGenerated();
    }

    TestContext t;
    FakeHost host;
    Gameworld world;
};
