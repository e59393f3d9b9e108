#pragma once
// A game context on the headless platform with the 1280x720 layout (or any
// profile), saved files in a fresh folder, no pictures loaded: enough for the
// table and the match to run and be inspected without a canvas.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

#include "CustomBox/DialogBoxWithIcon.h"
#include "CustomBox/MyDialogBox.h"
#include "constants/Constants.h"
#include "database/GameRMS.h"
#include "interfaces/CanvasShared.h"
#include "interfaces/GameContext.h"
#include "locale/Locale.h"
#include "platform/ScratchFolder.h"
#include "platform/headless/HeadlessPlatform.h"
#include "resource/ResManager.h"
#include "tools/DVSoundManager.h"
#include "tools/Graphics.h"
#include "tools/SystemFont.h"
#include "tools/UIFont.h"

// A new folder of the test process, removed when the process ends.
inline std::filesystem::path freshTestFolder(const std::string& name) {
    auto dir = processScratchFolder("froth-" + name);
    std::filesystem::create_directories(dir / "app");
    std::filesystem::create_directories(dir / "storage");
    // The text tables and settings, as the application folder holds them.
    std::filesystem::copy(std::filesystem::path(FROTH_SOURCE_DIR) / "data", dir / "app" / "data",
                          std::filesystem::copy_options::recursive);
    return dir;
}

inline platform::HeadlessOptions headlessOptions(const std::filesystem::path& dir, Profile p,
                                                 uint64_t seed) {
    // A screen of each profile's own size.
    static const platform::ScreenSize sizes[kProfileCount] = {
        {1280, 752}, {1280, 720}, {1280, 800},  {960, 540},
        {1024, 552}, {800, 480},  {1920, 1080}, {1024, 600}};
    platform::HeadlessOptions o;
    o.screen = sizes[static_cast<int>(p)];
    o.seed = seed;
    o.appFolder = dir / "app";
    o.storageFolder = dir / "storage";
    return o;
}

struct TestContext {
    explicit TestContext(Profile p = Profile::P1280x720, uint64_t seed = 1,
                         std::filesystem::path dir = freshTestFolder("ctx"))
        : folder(std::move(dir)),
          platform(headlessOptions(folder, p, seed)),
          constants(
              makeConstants(p, platform.fullScreenSize().width, platform.fullScreenSize().height)),
          graphics(platform.text(), CanvasGeometry{static_cast<int>(constants.CANVAS_WIDTH),
                                                   static_cast<int>(constants.CANVAS_HEIGHT),
                                                   constants.MIDLET_HEIGHT,
                                                   static_cast<int>(constants.STATUS_BAR_ADJ_Y)}),
          res(platform, "Res1/"),
          rms(platform.files()),
          locale(platform.files(), rms),
          sounds(platform),
          uiFont(graphics, 10),
          systemFont(graphics, fonts),
          ctx{platform,
              constants,
              graphics,
              res,
              locale,
              rms,
              sounds.getInstance(),
              sounds.getBGInstance(),
              uiFont,
              systemFont,
              *box(),
              *iconBox(),
              canvas} {
        fonts.initialise();
        systemFont.loadFontTtfForLanguage(Locale::ENGLISH_LANGUAGE);
        new (boxStorage) MyDialogBox(ctx, UIFont::FONT_4);
        new (iconBoxStorage) DialogBoxWithIcon(ctx, UIFont::FONT_4);
    }
    ~TestContext() {
        iconBox()->~DialogBoxWithIcon();
        box()->~MyDialogBox();
    }
    TestContext(const TestContext&) = delete;
    TestContext& operator=(const TestContext&) = delete;

    std::filesystem::path folder;
    platform::HeadlessPlatform platform;
    Constants constants;
    Graphics graphics;
    ResManager res;
    GameRMS rms;
    Locale locale;
    SoundManagers sounds;
    UIFont uiFont;
    SystemFontManager fonts;
    SystemFont systemFont;
    CanvasShared canvas;
    // The boxes take the context they belong to, so they are built in place
    // once the context exists.
    alignas(MyDialogBox) std::byte boxStorage[sizeof(MyDialogBox)];
    alignas(DialogBoxWithIcon) std::byte iconBoxStorage[sizeof(DialogBoxWithIcon)];
    GameContext ctx;

  protected:
    MyDialogBox* box() { return std::launder(reinterpret_cast<MyDialogBox*>(boxStorage)); }
    DialogBoxWithIcon* iconBox() {
        return std::launder(reinterpret_cast<DialogBoxWithIcon*>(iconBoxStorage));
    }
};
