// Froth & Fame on a desktop: the options, then the application object on the
// desktop platform. The window stands for the device's screen.
#include <CLI/CLI.hpp>
#include <iostream>

#include "android_google_singleapk/android_google_singleapk.h"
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
    cli.add_flag("--fullscreen", fullscreen, "use the whole display as the screen");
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
        platform::DesktopPlatform desktop(options);
        android_google_singleapk application(desktop, makeGameControllers(),
                                             platform::desktopReminderArmer());
        return desktop.run();
    } catch (const std::exception& e) {
        std::cerr << "froth: " << e.what() << "\n";
        return FAILURE_STATUS;
    }
}
