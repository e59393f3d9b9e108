// The two programs as a user runs them: the game's options, and the driver
// answering each command with one JSON line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "shell/ShellFixture.h"

using namespace shelltest;

namespace {

struct Result {
    // The exit code, or -1 when the command could not be started or was ended by a signal.
    int status;
    std::string out;
};

// Runs the command through the shell and collects what it writes to stdout; stderr is dropped, so
// it never mixes with the JSON lines.
Result run(const std::string& command) {
    Result r{-1, {}};
    FILE* p = popen((command + " 2>/dev/null").c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    // The raw wait status must be decoded: an exit code of 2 arrives as 512. Reading to the end
    // comes first because pclose closes the pipe, and a program still writing would die of
    // SIGPIPE.
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

const std::string froth = std::string(FROTH_BUILD_DIR) + "/froth";
const std::string drive = std::string(FROTH_BUILD_DIR) + "/drive";

}  // namespace

TEST(Programs, TheGameExplainsItsOptionsAndRefusesBadOnesWithStatusTwo) {
    const Result help = run(froth + " --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--screen"), std::string::npos);
    EXPECT_NE(help.out.find("--fullscreen"), std::string::npos);
    // A missing program gives the shell's 127, so it cannot pass for a refusal.
    for (const char* bad : {"--bogus", "--screen 12", "--screen 0x720", "--screen"})
        EXPECT_EQ(run(froth + " " + bad).status, 2) << bad;
}

TEST(Programs, TheDriverAnswersEveryCommandWithOneJsonLine) {
    TempDir tmp;
    // The folder is made for the same size that --screen passes below, since the pictures lie
    // under a path taken from that size's constants.
    const fs::path app = makeAppFolder(tmp.path(), makeConstantsForScreen(960, 540));
    const fs::path commands = tmp.path() / "commands.txt";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // driver reads it.
    std::ofstream(commands) << "frames 20\nback\nframes 1\nnonsense\ntap 480 200\n";
    const Result r =
        run(drive + " --screen 960x540 --seed 7 --data " + (tmp.path() / "data").string() +
            " --app " + app.string() + " < " + commands.string());
    EXPECT_EQ(r.status, 0);
    std::istringstream lines(r.out);
    std::vector<nlohmann::json> answers;
    for (std::string line; std::getline(lines, line);)
        answers.push_back(nlohmann::json::parse(line));
    // Index 0 is the start, so answers[3] follows "frames 1", which lets the back key take effect,
    // and answers[4] belongs to "nonsense". That error line must carry the state fields too.
    ASSERT_EQ(answers.size(), 6u);  // the start, then one per command
    EXPECT_EQ(answers[0]["canvasState"], 1);
    EXPECT_TRUE(answers[1]["box"].is_string());
    EXPECT_TRUE(answers[3]["box"].is_null());
    EXPECT_TRUE(answers[4].contains("error"));
    for (const auto& a : answers) {
        for (const char* field :
             {"canvasState", "screenState", "box", "buttons", "music", "opened", "exited"})
            EXPECT_TRUE(a.contains(field)) << field;
    }
    EXPECT_EQ(run(drive + " --screen wide").status, 2);
}
