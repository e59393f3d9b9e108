// The driver over the real menus and match: commands in, one JSON answer each.
#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "shell/ShellFixture.h"

using namespace shelltest;
using nlohmann::json;

// The steps form one script: each command works on the state the one before left, and later checks
// read the latest answer in `s`. Moving or dropping a step, above all a frame count, changes what
// the following steps see.
TEST(Driver, PlaysTheRealGameFromTheLogoIntoTheMenusByCommands) {
    TempDir tmp;
    Driver::Options o;
    o.screen = {1280, 752};
    o.appFolder = makeAppFolder(tmp.path(), makeConstantsForScreen(1280, 752));
    o.dataFolder = tmp.path() / "data";
    Driver d(std::move(o));
    // Stops here with the driver's own reason, since no command below means anything without a
    // running game.
    ASSERT_TRUE(d.started()) << d.startFailure();
    json s = d.status();
    EXPECT_EQ(s["canvasState"], 1);
    EXPECT_TRUE(s["box"].is_null());
    EXPECT_FALSE(s["exited"]);

    s = d.execute("frames 20");
    ASSERT_TRUE(s["box"].is_string());  // the login question
    ASSERT_EQ(s["buttons"].size(), 2u);
    // Button boxes are in screen pixels: tapping one answers it.
    const json no = s["buttons"][1];
    // Two pixels in from the corner is enough to hit the button. The tap only records the answer;
    // the box is gone after the frame that follows.
    s = d.execute("tap " + std::to_string(no["x"].get<int>() + 2) + " " +
                  std::to_string(no["y"].get<int>() + 2));
    s = d.execute("frames 1");
    EXPECT_TRUE(s["box"].is_null());

    d.execute("tap 640 100");
    s = d.execute("frames 400");
    EXPECT_EQ(s["canvasState"], 3);
    EXPECT_EQ(s["screenState"], 0);
    EXPECT_EQ(s["music"].get<std::string>().find("title") != std::string::npos, true);
    EXPECT_FALSE(s["buttons"].empty());

    const fs::path shot = tmp.path() / "menu.png";
    d.execute("shot " + shot.string());
    EXPECT_TRUE(fs::exists(shot));

    // In turn: an unknown word, a missing count, a missing second coordinate, a negative count and
    // a missing path. Each must come back as an answer with an "error" field.
    for (const char* bad : {"jump", "frames", "tap 1", "frames -3", "shot"}) {
        s = d.execute(bad);
        EXPECT_TRUE(s.contains("error")) << bad;
    }
    s = d.execute("background");
    s = d.execute("foreground");
    EXPECT_EQ(s["canvasState"], 3);
    EXPECT_FALSE(s.contains("state"));  // no match yet

    // Play, then the first zone's card: the match's fields join the answer.
    auto tapButton = [&d](const json& answer, int id) {
        // Finds the button by id in the given answer and taps its centre. A missing id is a
        // non-fatal failure that returns the old answer, so the test runs on to the checks below.
        for (const json& b : answer["buttons"]) {
            if (b["id"] == id) {
                return d.execute(
                    "tap " + std::to_string(b["x"].get<int>() + b["width"].get<int>() / 2) + " " +
                    std::to_string(b["y"].get<int>() + b["height"].get<int>() / 2));
            }
        }
        ADD_FAILURE() << "no button " << id << " in " << answer["buttons"].dump();
        return answer;
    };
    tapButton(s, 0);
    s = d.execute("frames 30");
    // Ids belong to the screen on show: the first 0 is Play, this one is the zone card, so `s`
    // must be refreshed between the two taps.
    tapButton(s, 0);
    s = d.execute("frames 30");
    ASSERT_TRUE(s.contains("state")) << s.dump();
    EXPECT_EQ(s["canvasState"], 4);
    EXPECT_EQ(s["gameLevel"], 1);
    EXPECT_EQ(s["aiCups"].size(), 6u);
    EXPECT_EQ(s["userCups"].size(), 6u);
    for (const char* field :
         {"timeLeft", "toatalScore", "consectiveScore", "directionX", "velocityY",
          "aitoxicityIncreases", "usertoxicityIncreases", "pattern"})
        EXPECT_TRUE(s.contains(field)) << field;
    EXPECT_TRUE(s["aiCups"][0].contains("cupType"));
}
