// Froth & Fame on a desktop: the options, then the application object on the
// desktop platform. The window stands for the device's screen.
#include <CLI/CLI.hpp>
#include <iostream>

#include "android_google_singleapk/android_google_singleapk.h"
#include "constants/Profile.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/services/Reminders.h"

namespace {
// A bad option on the command line.
constexpr int USAGE_STATUS = 2;
constexpr int FAILURE_STATUS = 1;
}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Froth & Fame: a two-tap cup-and-ball party game.", "froth"};
    std::string screen = "1280x720";
    bool fullscreen = false;
    cli.add_option("--screen", screen, "the device's screen size, WxH (default 1280x720)");
    cli.add_flag("--fullscreen", fullscreen,
                 "use the whole display, as the screen size whose shape is nearest its own");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int status = cli.exit(e);
        return status == 0 ? 0 : USAGE_STATUS;
    }
    const auto size = platform::parseScreenSize(screen);
    if (!size) {
        std::cerr << "froth: --screen wants a size such as 1280x720, not \"" << screen << "\"\n";
        return USAGE_STATUS;
    }
    try {
        platform::DesktopOptions options;
        options.screen = *size;
        options.fullscreen = fullscreen;
        // In full screen the game takes the screen size of one of its own
        // layouts and the window scales it to the monitor; a size for which
        // there is no layout would take the fallback layout at the
        // monitor's height, which leaves most of a wide monitor empty.
        for (int p = 0; p < kProfileCount; ++p) {
            const NamedScreen s = namedScreen(static_cast<Profile>(p));
            options.fullscreenSizes.push_back({s.width, s.height});
        }
        platform::DesktopPlatform desktop(options);
        android_google_singleapk application(desktop, makeGameControllers(),
                                             platform::desktopReminderArmer());
        return desktop.run();
    } catch (const std::exception& e) {
        std::cerr << "froth: " << e.what() << "\n";
        return FAILURE_STATUS;
    }
}
