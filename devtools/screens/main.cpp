// build/screens: pictures of every screen and box the game can reach, for one
// screen size and language, written as PNG files with names that say what
// they show. Two runs: a first start, and one with every zone open and every
// picture won.
#include <CLI/CLI.hpp>
#include <iostream>

#include "database/GameRMS.h"
#include "drive/ScreenOption.h"
#include "screens/Tour.h"

namespace {

// Saved state of a player who has won everything, written through the
// game's own saves.
void everythingWon(GameRMS& rms) {
    rms.ZONE_UNLOCK = GameRMS::ZONE_COUNT;
    rms.ZONE_ONE_SCORE = 12450;
    rms.ZONE_TWO_SCORE = 9870;
    rms.ZONE_THREE_SCORE = 15320;
    rms.saveZone();
    rms.GAME_PLAY_TIME = 5 * 3600 + 17 * 60 + 9;
    rms.LONGEST_STREAK = 12;
    rms.TOTAL_ATTEMPTS = 48;
    rms.saveGameStats();
    rms.ZONE1_COUNTER = GameRMS::MAX_ZONE_ONE_IMAGES;
    rms.ZONE2_COUNTER = GameRMS::MAX_ZONE_TWO_IMAGES;
    rms.ZONE3_COUNTER = GameRMS::MAX_ZONE_THREE_IMAGES;
    rms.isShowHOFWelcomeScreen = false;
    rms.isShowGameTutorialScreen = false;
    rms.saveZoneCounter();
    rms.BONUS_CUP_COUNTER = GameRMS::BONUS_SCREEN_TOTAL_VELMORA_SMALL_IMAGES;
    rms.BONUS_UNLOCK_ARRAY.fill(1);
    rms.SHOW_BONUS_POPUP_COUNTER = 0;
    rms.saveBonusCupCounter();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Writes a picture of every screen and box of Froth & Fame.", "screens"};
    std::string screen = "1280x720";
    int language = 0;
    std::string out = "screens";
    cli.add_option("--screen", screen, "the device's screen size, WxH (default 1280x720)")
        ->check(kScreenSizeOption);
    cli.add_option("--lang", language,
                   "0 English, 1 Russian, 2 Chinese, 3 French, 4 Spanish, 5 Italian")
        ->check(CLI::Range(0, GameRMS::LANGUAGE_COUNT - 1));
    cli.add_option("--out", out, "the folder for the pictures (default ./screens)");
    bool trace = false;
    cli.add_flag("--trace", trace, "print every change of screen");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e) == 0 ? 0 : 2;
    }
    const auto size = Driver::parseScreenSize(screen);  // checked while parsing
    std::filesystem::create_directories(out);

    Tour::Options options;
    options.screen = *size;
    options.language = language;
    options.appFolder = std::filesystem::canonical("/proc/self/exe").parent_path();
    options.outFolder = out;
    options.trace = trace;

    int written = 0;
    std::vector<std::string> problems;
    auto finish = [&](Tour& tour) {
        written += tour.picturesWritten();
        problems.insert(problems.end(), tour.problems().begin(), tour.problems().end());
    };
    {
        options.run = "a";
        Tour first(options);
        if (first.openToMainMenu()) {
            first.visitMenus();
            first.visitMatch();
        }
        finish(first);
    }
    {
        options.run = "b";
        options.savedState = everythingWon;
        Tour unlocked(options);
        if (unlocked.openToMainMenu()) unlocked.visitUnlocked();
        finish(unlocked);
    }
    std::cout << "screens: " << written << " pictures in " << out << "\n";
    for (const std::string& p : problems) std::cout << "screens: " << p << "\n";
    return written > 0 ? 0 : 1;
}
