#pragma once
// The whole game on the headless platform, played the way a person plays
// it: by touching the buttons the screen shows and by the back key. The
// whole-game scenarios share this wrapper around the developer's driver.
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "constants/Constants.h"
#include "drive/Driver.h"
#include "game/shell/GameCanvas.h"
#include "interfaces/GameContext.h"
#include "platform/ScratchFolder.h"

namespace play {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int IN_MENU = 3;
constexpr int IN_GAME = 4;

inline bool haveBakedPictures() {
    return fs::exists(fs::path(FROTH_BUILD_DIR) / "pictures");
}

// A new, empty data folder of this test process, removed when it ends.
inline fs::path freshDataFolder(const std::string& tag) {
    return processScratchFolder("froth-" + tag);
}

class Session {
  public:
    explicit Session(const fs::path& data, platform::ScreenSize screen = {1280, 720})
        : size_(screen) {
        Driver::Options o;
        o.screen = screen;
        o.dataFolder = data;
        o.appFolder = FROTH_BUILD_DIR;
        driver_ = std::make_unique<Driver>(std::move(o));
    }

    json status() { return driver_->status(); }
    int canvasState() { return status()["canvasState"].get<int>(); }
    int screenState() { return status()["screenState"].get<int>(); }
    bool boxOpen() { return !status()["box"].is_null(); }
    void frames(int n) { driver_->execute("frames " + std::to_string(n)); }
    void back() {
        driver_->execute("back");
        frames(2);
    }
    void tapScreen(int x, int y) {
        driver_->execute("tap " + std::to_string(x) + " " + std::to_string(y));
        frames(2);
    }
    // A tap at layout coordinates (the driver takes screen pixels, which lie
    // the status-bar offset higher).
    void tapLayout(int x, int y) {
        const int shift = static_cast<int>(c().STATUS_BAR_ADJ_Y);
        driver_->execute("tap " + std::to_string(x) + " " + std::to_string(y - shift));
    }
    // The live button with `id`, if the screen (or the open box) shows one.
    std::optional<json> button(int id) {
        const json now = status();
        for (const json& b : now["buttons"])
            if (b["id"].get<int>() == id) return b;
        return std::nullopt;
    }
    // Taps the middle of the live button with `id`; false when there is none.
    bool tap(int id) {
        const std::optional<json> b = button(id);
        if (!b) return false;
        tapScreen((*b)["x"].get<int>() + (*b)["width"].get<int>() / 2,
                  (*b)["y"].get<int>() + (*b)["height"].get<int>() / 2);
        return true;
    }
    // Answers an open box with its last button (No, or an alert's only one).
    void decline() {
        const json now = status();
        if (now["box"].is_null() || now["buttons"].empty()) return;
        const json& b = now["buttons"].back();
        tapScreen(b["x"].get<int>() + b["width"].get<int>() / 2,
                  b["y"].get<int>() + b["height"].get<int>() / 2);
    }
    // Through the opening, declining the social login, to a main menu that
    // takes touches.
    bool toMainMenu() {
        if (!driver_->started()) return false;
        for (int i = 0; i < 600 && canvasState() != IN_MENU; ++i) {
            if (boxOpen())
                decline();
            else
                tapScreen(size_.width / 2, size_.height / 2);
            frames(5);
        }
        frames(300);
        return canvasState() == IN_MENU;
    }

    Driver& driver() { return *driver_; }
    const Constants& c() { return driver_->app().constants(); }
    GameContext& ctx() { return driver_->canvas()->context(); }
    platform::ScreenSize size() const { return size_; }

  private:
    platform::ScreenSize size_;
    std::unique_ptr<Driver> driver_;
};

}  // namespace play
