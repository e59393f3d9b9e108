// build/drive: plays the real game without a window, one command a line on
// standard input, one JSON line per command on standard output.
#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/Driver.h"
#include "drive/ScreenOption.h"

// Plays the game from a pipe: it parses the options, starts a Driver, prints the opening status,
// then answers each non-empty input line with one JSON line. Every answer ends in std::endl, whose
// flush lets a caller read it before sending the next command. The exit code is 2 for bad options,
// 1 when the game did not start, and 0 otherwise, including after a help request.
int main(int argc, char** argv) {
    CLI::App cli{"Plays Froth & Fame without a window, one command a line.", "drive"};
    std::string screen = "1280x720";
    std::string data;
    uint64_t seed = 1;
    std::string app;
    cli.add_option("--screen", screen, "the device's screen size, WxH (default 1280x720)")
        ->check(kScreenSizeOption);
    cli.add_option("--data", data, "the data folder (default: a new temporary folder)");
    cli.add_option("--seed", seed, "the seed of chance (default 1)");
    cli.add_option("--app", app,
                   "the game's files: data/, assets/, pictures/ (default: beside this program)");
    cli.footer(
        "Commands: frames N | down X Y | move X Y | up X Y | tap X Y | back | background |\n"
        "          foreground | wait MS | shot FILE.png");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 throws for a help request too; its exit() prints the text and returns 0 for that
        // case alone.
        return cli.exit(e) == 0 ? 0 : 2;
    }
    const auto size = Driver::parseScreenSize(screen);  // checked while parsing
    Driver::Options options;
    options.screen = *size;
    options.dataFolder = data;
    options.seed = seed;
    // The game's files lie beside this program.
    options.appFolder = app.empty() ? std::filesystem::canonical("/proc/self/exe").parent_path()
                                    : std::filesystem::path(app);
    Driver driver(std::move(options));
    if (!driver.started()) {
        std::cout << nlohmann::json{{"error", driver.startFailure()}}.dump() << std::endl;
        return 1;
    }
    std::cout << driver.status().dump() << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.empty()) continue;
        std::cout << driver.execute(line).dump() << std::endl;
        // Tested after the answer is printed, so the command that ended the game is still
        // answered.
        if (driver.platform().exitRequested()) break;
    }
    return 0;
}
