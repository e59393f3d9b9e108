// Start-up: the settings and their overrides, both roads to the pictures,
// hostile archives and links, and failures that name their file.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "android_google_singleapk/AssetFiles.h"
#include "android_google_singleapk/LoadingOverlays.h"
#include "android_google_singleapk/Settings.h"
#include "apkExpansionFile/APKExapansionFiles.h"
#include "platform/StartupError.h"
#include "platform/TestZip.h"
#include "shell/ShellFixture.h"

using namespace shelltest;

namespace {

// Creates the parent folders first, so a test can name a deep path in a folder that does not exist
// yet. A file already there is replaced. The stream is a temporary, closed at the end of its
// statement, so the text is on disk when the function returns.
void writeText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

using testzip::readText;
using testzip::Zip;

// The package name is part of the file name: "p" gives main.1001008.p.obb. The settings, the
// folder under Android/obb and this name must therefore use the same package.
std::string obbName(const std::string& pkg) {
    return "main.1001008." + pkg + ".obb";
}

}  // namespace

TEST(Settings, TheDataFolderOverridesSingleKeysAndABrokenFileIsNamed) {
    TempDir tmp;
    writeText(
        tmp.path() / "app" / "data" / "settings.json",
        R"({"packageName": "com.example.game", "publicKey": "KEY", "externalStorageRoot": "/x"})");
    // Overrides one key only: the package name must still come from the application's file, while
    // the storage root changes from /x to /y.
    writeText(tmp.path() / "data" / "settings.json", R"({"externalStorageRoot": "/y"})");
    Settings s = Settings::load(tmp.path() / "app", tmp.path() / "data");
    EXPECT_EQ(s.packageName, "com.example.game");
    EXPECT_EQ(s.externalStorageRoot, "/y");

    // The shipped file has every key the start needs.
    Settings shipped = Settings::load(FROTH_SOURCE_DIR, tmp.path() / "none");
    EXPECT_FALSE(shipped.packageName.empty());
    EXPECT_EQ(shipped.publicKey.size(), 392u);

    // Three ways to be broken: text that is not JSON, a known key with a value of the wrong type,
    // and valid JSON that is not an object.
    for (const std::string broken : {"{not json", R"({"packageName": 7})", "[1, 2]"}) {
        writeText(tmp.path() / "data" / "settings.json", broken);
        try {
            Settings::load(tmp.path() / "app", tmp.path() / "data");
            ADD_FAILURE() << broken;
        } catch (const StartupError& e) {
            // Compares the whole path, because both files are called settings.json and only the
            // folder tells which one is broken.
            EXPECT_NE(std::string(e.what()).find((tmp.path() / "data" / "settings.json").string()),
                      std::string::npos);
        }
    }
}

TEST(AssetRoads, TheExpansionArchiveIsUnpackedAndItsSetCopied) {
    GameRun game(1280, 720, false);
    const fs::path ext = game.tmp.path() / "sdcard";
    const std::string pkg = "com.example.froth";
    // Has to be written before start(). The root and package given here lead to the archive's path
    // below.
    writeText(
        game.tmp.path() / "data" / "settings.json",
        R"({"externalStorageRoot": ")" + ext.string() + R"(", "packageName": ")" + pkg + "\"}");
    const fs::path baked = game.appFolder / "pictures";
    const fs::path obb = ext / "Android" / "obb" / pkg / obbName(pkg);
    {
        Zip zip(obb);
        for (const auto& e : fs::recursive_directory_iterator(baked)) {
            // Entry names are relative to the pictures folder, so each begins with its set, as in
            // 1280x720/ball.png.
            if (e.is_regular_file()) zip.addFile(fs::relative(e.path(), baked).string(), e.path());
        }
        // Has the same file name as a picture of the running set but holds text, so mixing up the
        // sets would put something undecodable in Res1.
        zip.add("960x540/ball.png", "another set's");
        // Entries that would leave their folder, and a link.
        zip.add("../escaped.txt", "out");
        zip.add("1280x720/../../../escaped2.txt", "out");
        // Joining a folder with an absolute path in std::filesystem yields the absolute path
        // alone, so this entry needs no ".." to land elsewhere.
        zip.add("/tmp/froth-absolute-entry.txt", "out");
        zip.add("1280x720/link.png", "/etc/passwd", true);
    }
    // The service takes the main file only at the size the game asks for.
    testzip::padTo(obb, std::stoull(platform::ExpansionRequest().mainSize));
    // Without the baked folder the own extension has nothing to offer.
    fs::remove_all(baked);
    game.start();
    game.frames(1);  // the loading screen, then the unpack and the copy
    ASSERT_TRUE(game.app->gameCanvas())
        << (game.platform->fatalErrors().empty() ? "" : game.platform->fatalErrors()[0]);
    // Must be checked before load(), which ends with Res1 removed.
    EXPECT_TRUE(fs::is_regular_file(game.storage() / "Res1" / "ball.png"));
    EXPECT_FALSE(fs::exists(game.storage() / "Res1" / "link.png"));
    // What was unpacked went once it was copied.
    EXPECT_FALSE(fs::exists(game.storage() / "dorvane"));
    ASSERT_TRUE(game.load());
    // Seen from storage/dorvane, "../escaped.txt" would land in storage. In the second entry the
    // first ".." only cancels 1280x720 and the other two climb to the data folder, the parent of
    // storage.
    EXPECT_FALSE(fs::exists(game.storage() / "escaped.txt"));
    EXPECT_FALSE(fs::exists(game.storage().parent_path() / "escaped2.txt"));
    EXPECT_FALSE(fs::exists(game.tmp.path() / "escaped2.txt"));
    EXPECT_FALSE(fs::exists("/tmp/froth-absolute-entry.txt"));
    EXPECT_FALSE(fs::exists(game.storage() / "Res1"));  // removed after loading
}

TEST(AssetRoads, TheOwnExtensionCopiesTheBakedSetOverwritingAndNeverThroughLinks) {
    GameRun game(1280, 720, false);
    const fs::path res1 = game.storage() / "Res1";
    // Lies beside the data folder, so its files can change or vanish only if a copy or a removal
    // follows one of the links below.
    const fs::path outside = game.tmp.path() / "outside";
    writeText(outside / "keep.txt", "precious");
    writeText(outside / "target.png", "precious");
    fs::create_directories(res1);
    // A stale picture from an earlier start, a link where a picture goes, and
    // a link to a folder that the removal must not follow.
    writeText(res1 / "pause.png", "stale, undecodable");
    // Opening this name for writing would write into target.png; the copy has to replace the link
    // itself.
    fs::create_symlink(outside / "target.png", res1 / "ball.png");
    fs::create_directory_symlink(outside, res1 / "elsewhere");
    writeText(res1 / "left_over.txt", "kept until removal");
    game.start();
    ASSERT_TRUE(game.load()) << (game.platform->fatalErrors().empty()
                                     ? ""
                                     : game.platform->fatalErrors()[0]);
    EXPECT_EQ(readText(outside / "target.png"), "precious");
    EXPECT_EQ(readText(outside / "keep.txt"), "precious");
    // The folder goes as a whole, with left_over.txt, which no picture set contains.
    EXPECT_FALSE(fs::exists(res1));
}

TEST(AssetRoads, TheAssetFolderIsGoneAtTheLogoAndALeftoverFromAnEarlierRunWithIt) {
    GameRun game(1280, 720, false);
    // Left by a run that ended while it was emptying the folder.
    const fs::path leftover = game.storage() / "Res1.old";
    writeText(leftover / "pause.png", "stale");
    game.start();
    ASSERT_TRUE(game.load());
    EXPECT_FALSE(fs::exists(game.storage() / "Res1"));
    // The folder is emptied in the background, so the leftover is checked only once the
    // application has been destroyed. Res1 itself must already be gone before that.
    game.app.reset();
    EXPECT_FALSE(fs::exists(leftover));
}

TEST(AssetRoads, AFailingSourceOrPictureNamesItsFileAndEndsTheRun) {
    struct Case {
        const char* what;
        // Runs between construction and start(), when the folders exist but nothing has read them.
        std::function<void(GameRun&)> spoil;
        std::string named;  // a part of the message
    };
    const std::vector<Case> cases = {
        {"no baked set", [](GameRun& g) { fs::remove_all(g.appFolder / "pictures"); }, "pictures"},
        {"an archive of another size",
         [](GameRun& g) {
             writeText(g.tmp.path() / "data" / "settings.json", R"({"externalStorageRoot": ")" +
                                                                    (g.tmp.path() / "sd").string() +
                                                                    R"(", "packageName": "p"})");
             // Left at its natural size, without padTo. The baked set is still in place, so the
             // expected exit also shows that a wrong archive does not fall back to it.
             Zip zip(g.tmp.path() / "sd" / "Android" / "obb" / "p" / obbName("p"));
             zip.addFile("1280x720/ball.png", g.appFolder / "pictures" / "1280x720" / "ball.png");
         },
         obbName("p") + " is "},
        {"a missing embedded font",
         [](GameRun& g) { g.embeddedFont = g.tmp.path() / "no-such-font.ttc"; },
         "no-such-font.ttc is missing"},
        {"a damaged embedded font",
         [](GameRun& g) {
             g.embeddedFont = g.tmp.path() / "damaged.ttc";
             writeText(g.embeddedFont, "not a font");
         },
         "damaged.ttc cannot be read"},
        {"a missing picture",
         [](GameRun& g) { fs::remove(g.appFolder / "pictures" / "1280x720" / "ball.png"); },
         "ball.png"},
        {"an unreadable settings file",
         [](GameRun& g) { writeText(g.tmp.path() / "data" / "settings.json", "{"); },
         "settings.json"},
    };
    for (const Case& c : cases) {
        // A new game for each case keeps spoiled folders and recorded errors from reaching the
        // next one.
        GameRun game(1280, 720, false);
        c.spoil(game);
        game.start();
        // load() also returns false when the frames run out, so the exit checks below are what
        // tell a reported failure from slow loading.
        EXPECT_FALSE(game.load(400)) << c.what;
        EXPECT_TRUE(game.platform->exitRequested()) << c.what;
        EXPECT_EQ(game.platform->exitStatus(), 1) << c.what;
        // Exactly one report is expected; asserting it also guards the index below.
        ASSERT_EQ(game.platform->fatalErrors().size(), 1u) << c.what;
        EXPECT_NE(game.platform->fatalErrors()[0].find(c.named), std::string::npos)
            << c.what << ": " << game.platform->fatalErrors()[0];
    }
}

TEST(LoadingScreen, TheHighlightRestsOnADotForMoreThan200MsAndWrapsAfterTheFifth) {
    const Constants c = makeConstants(Profile::P1280x720, 1280, 720);
    LoadingOverlays dots;
    dots.lastTime = 0;
    std::vector<int> shown;
    for (int64_t now = 0; now <= 2400; now += 16) {
        dots.animateSprite(now, c);
        // Records a position only when it changes, so the list holds the order of the dots and not
        // one entry per frame.
        if (shown.empty() || shown.back() != dots.highlightX()) shown.push_back(dots.highlightX());
    }
    const int first = c.GAME_LOADING_SPRITE_STARTING_X;
    const int pad = c.GAME_LOADING_SPRITE_PADDING_X;
    // Seven entries are needed to see the wrap: index 4 is the fifth dot, index 5 the first again
    // and index 6 the second.
    ASSERT_GE(shown.size(), 7u);
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], first + static_cast<int>(i % 5) * pad) << i;
    // 208 ms is the first frame time past 200: the second dot lights on the frame after it.
    LoadingOverlays again;
    again.lastTime = 0;
    again.animateSprite(192, c);
    again.animateSprite(208, c);
    EXPECT_EQ(again.highlightX(), first);
    again.animateSprite(224, c);
    EXPECT_EQ(again.highlightX(), first + pad);
}

TEST(AssetExtension, TheBridgeTurnsReportsIntoACompletionOrAnExit) {
    struct Case {
        std::string code;
        std::string level;
        std::optional<std::string> folder;  // the completion's folder, if one is dispatched
        bool exits;
    };
    // In the first case %2F becomes a slash and the plus sign a space. The last case carries a
    // usable folder, yet its code must dispatch nothing.
    const std::vector<Case> cases = {
        {"COMPLETE", "getExternalStorageDirectory=%2Fsd%2Fmy+pictures", "/sd/my pictures", false},
        {"COMPLETE", "a=1&getExternalStorageDirectory=/x&b=2", "/x", false},
        {"COMPLETE", "getExternalStorageDirectory=%zz", std::nullopt,
         false},  // unreadable: dropped
        {"EXIT", "", std::nullopt, true},
        {"PROGRESS", "getExternalStorageDirectory=/x", std::nullopt, false},
    };
    for (const Case& c : cases) {
        std::optional<std::string> folder;
        bool exited = false;
        // Reports are fed in through onStatus directly, so no extension is needed here.
        APKExapansionFiles bridge(
            nullptr,
            [&](const APKCompleteEvent& e) { folder = e.params.at("getExternalStorageDirectory"); },
            [&](const std::string&) { exited = true; });
        bridge.onStatus(c.code, c.level);
        EXPECT_EQ(folder, c.folder) << c.code << " " << c.level;
        EXPECT_EQ(exited, c.exits) << c.code;
    }
    // The stand-in answers "Zip File" with the folder it was given, encoded so that it survives.
    TempDir tmp;
    // Space, "&", "=" and "%" all have a meaning in the parameter text. Unencoded, the value would
    // be cut at the "&", leaving "a b".
    const fs::path odd = tmp.path() / "a b&c=d%";
    fs::create_directories(odd);
    std::optional<std::string> folder;
    APKExapansionFiles bridge(
        std::make_unique<BakedFolderExtension>(odd.string()),
        [&](const APKCompleteEvent& e) { folder = e.params.at("getExternalStorageDirectory"); },
        [](const std::string&) {});
    // The folder is compared right after this call, so the answer has to arrive before it returns.
    bridge.expansionFilesDelivered("Zip File");
    EXPECT_EQ(folder, odd.string());
}
