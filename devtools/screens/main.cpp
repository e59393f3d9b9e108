// build/screens: pictures of every screen and box the game can reach, for one
// screen size and language, written as PNG files with names that say what
// they show. Two runs: a first start, and one with every zone open and every
// picture won.
#include <CLI/CLI.hpp>
#include <iostream>

#include "database/GameRMS.h"
#include "drive/ScreenOption.h"
#include "platform/Bitmap.h"
#include "screens/Tour.h"

namespace {

// Writes each picture as "<name>.png", over the black that the window shows
// around and behind the canvas, so that what is looked at is what a player sees.
class PngCamera final : public Camera {
  public:
    explicit PngCamera(std::filesystem::path folder) : folder_(std::move(folder)) {}

    bool take(const std::string& name, Driver& driver) override {
        const platform::Bitmap& frame = driver.platform().lastFrame();
        platform::Bitmap shown(frame.width(), frame.height(), OPAQUE_BLACK);
        shown.draw(frame, 0, 0);
        return shown.savePng((folder_ / (name + ".png")).c_str());
    }

  private:
    static constexpr uint32_t OPAQUE_BLACK = 0xFF000000;
    std::filesystem::path folder_;
};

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
    PngCamera camera(out);
    options.camera = &camera;
    options.trace = trace;

    const TourResult result = tourEverything(options);
    const int written = result.pictures;
    const std::vector<std::string>& problems = result.problems;
    std::cout << "screens: " << written << " pictures in " << out << "\n";
    for (const std::string& p : problems) std::cout << "screens: " << p << "\n";
    return written > 0 ? 0 : 1;
}
