// Saved files under abuse: cut short, filled with noise, impossible to write,
// and a save killed midway. The game must start, play and keep every record
// whole: the old one or the new one, never a mixture.
#include <signal.h>
#include <sys/wait.h>

#include <fstream>
#include <random>

#include "database/GameRMS.h"
#include "platform/Files.h"
#include "stress/StressFixture.h"

namespace stress {
namespace {

// The record files, as the game names them.
const char* const RECORDS[] = {"zone1012.dat",
                               "rbt1012.dat",
                               "rateUs1012.dat",
                               "ZoneCounter1012.dat",
                               "BonusCupCounter1012.dat",
                               "Counterss1012.dat",
                               "Unlocklv1012.dat",
                               "clockCounter1012.dat",
                               "AutoclearCounters1012.dat",
                               "langSelection1012.dat"};

platform::Files filesOf(const Scratch& s) {
    return platform::Files(FROTH_BUILD_DIR, s.path() / "storage");
}

// Every record written once, with values away from the defaults.
void writeEveryRecord(const Scratch& s) {
    const platform::Files files = filesOf(s);
    GameRMS rms(files);
    rms.ZONE_UNLOCK = 2;
    rms.ZONE_ONE_SCORE = 900;
    rms.saveZone();
    rms.GAME_PLAY_TIME = 300;
    rms.saveGameStats();
    rms.saveRateUs();
    rms.ZONE1_COUNTER = 3;
    rms.saveZoneCounter();
    rms.BONUS_CUP_COUNTER = 2;
    rms.BONUS_UNLOCK_ARRAY[0] = rms.BONUS_UNLOCK_ARRAY[1] = 1;
    rms.saveBonusCupCounter();
    rms.saveCountersAndBooleans();
    rms.saveLvlno();
    rms.saveClockCounter();
    rms.saveAutoclearCupCounter();
    rms.saveLanguageIndex(3);
}

// Starts the game on the saved files and plays a little of everything that
// reads them: statistics, both galleries, zone selection and a zone start.
void playOn(const Scratch& s, uint64_t seed) {
    auto d = startGame(s.path(), {800, 480}, seed);
    ASSERT_TRUE(d->started()) << d->startFailure();
    ASSERT_TRUE(backToMainMenu(*d, 600));
    auto tapAndSettle = [&](int id) {
        const bool shown = tapButton(*d, id);
        d->frames(12);
        return shown;
    };
    tapAndSettle(10);  // the settings drawer, then statistics
    if (tapAndSettle(4)) tapAndSettle(GameMenu::ITEM_BACK);
    if (tapAndSettle(101)) {
        d->platform().tap(5, 5);  // past the welcome screen, if it shows
        d->frames(12);
        tapAndSettle(103);
        ASSERT_TRUE(backToMainMenu(*d, 100));
    }
    ASSERT_TRUE(tapAndSettle(0));
    ASSERT_TRUE(tapAndSettle(0)) << "zone 1 is always open";
    EXPECT_EQ(canvasState(*d), Codes::CANVAS_STATE_IN_GAME);
    d->frames(200);
    EXPECT_TRUE(backToMainMenu(*d, 300));
    const GameRMS& rms = d->canvas()->context().rms;
    EXPECT_GE(rms.ZONE_UNLOCK, 1);
    EXPECT_LE(rms.ZONE_UNLOCK, GameRMS::ZONE_COUNT);
    EXPECT_LE(rms.ZONE3_COUNTER, GameRMS::MAX_ZONE_THREE_IMAGES);
    EXPECT_LE(rms.BONUS_CUP_COUNTER, GameRMS::BONUS_SCREEN_TOTAL_VELMORA_SMALL_IMAGES);
}

TEST(SavedFiles, CutShortOrNoiseTheGameStillStartsAndPlays) {
    if (!haveBakedPictures()) GTEST_SKIP() << "no baked pictures in the build";
    std::mt19937 rng(2024);
    for (int round = 0; round < 3; ++round) {
        Scratch s;
        writeEveryRecord(s);
        for (const char* name : RECORDS) {
            const fs::path file = s.record(name);
            if (!fs::exists(file)) continue;
            const auto size = static_cast<int>(fs::file_size(file));
            if (round == 0) {
                // Cut at every length but the whole.
                fs::resize_file(file, std::uniform_int_distribution<int>(0, size - 1)(rng));
            } else {
                // Noise, shorter or longer than the record.
                std::ofstream out(file, std::ios::binary | std::ios::trunc);
                const int n = std::uniform_int_distribution<int>(0, 3 * size)(rng);
                for (int i = 0; i < n; ++i) out.put(static_cast<char>(rng()));
            }
        }
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_NO_FATAL_FAILURE(playOn(s, round + 1));
    }
}

TEST(SavedFiles, AFolderThatCannotBeWrittenLetsThePlayGoOn) {
    if (!haveBakedPictures()) GTEST_SKIP() << "no baked pictures in the build";
    Scratch s;
    writeEveryRecord(s);
    // Each save writes a temporary file beside its record first; a folder in
    // its place makes every save fail, for any user (root too).
    for (const char* name : RECORDS) fs::create_directories(s.record(std::string(name) + ".tmp"));
    const auto before = fs::file_size(s.record("rbt1012.dat"));
    ASSERT_NO_FATAL_FAILURE(playOn(s, 5));
    // The zone start counted an attempt but could not save it: the old record stands.
    EXPECT_EQ(fs::file_size(s.record("rbt1012.dat")), before);
    platform::Files files = filesOf(s);
    GameRMS reread(files);
    reread.loadAll();
    EXPECT_EQ(reread.ZONE_UNLOCK, 2);
    EXPECT_EQ(reread.GAME_PLAY_TIME, 300);
    EXPECT_EQ(reread.ZONE1_COUNTER, 3);
}

// Values of save number `g`: every field of a record follows from one g, so a
// record read back tells which save wrote it, or that it is a mixture.
void fillGeneration(GameRMS& rms, int g) {
    rms.ZONE_ONE_SCORE = rms.ZONE_TWO_SCORE = rms.ZONE_THREE_SCORE = g;
    rms.ZONE_UNLOCK = 1 + g % 3;
    rms.GAME_PLAY_TIME = rms.LONGEST_STREAK = rms.TOTAL_ATTEMPTS = g;
    rms.ZONE1_COUNTER = rms.ZONE2_COUNTER = g % 10;
    rms.ZONE3_COUNTER = g % 10;
    rms.BONUS_CUP_COUNTER = g % 30;
    rms.BONUS_UNLOCK_ARRAY.fill(g % 2);
}

void saveGeneration(GameRMS& rms, int g) {
    fillGeneration(rms, g);
    rms.saveZone();
    rms.saveGameStats();
    rms.saveZoneCounter();
    rms.saveBonusCupCounter();
}

TEST(SavedFiles, ASaveKilledMidwayLeavesEachRecordOldOrNew) {
    Scratch s;
    const platform::Files files = filesOf(s);
    {
        GameRMS first(files);
        saveGeneration(first, 1);
    }
    std::mt19937 rng(99);
    int latest = 1;
    for (int round = 0; round < 12; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves without end, until killed.
            GameRMS rms(files);
            for (int g = 2;; ++g) saveGeneration(rms, g);
        }
        usleep(std::uniform_int_distribution<int>(200, 20000)(rng));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        GameRMS back(files);
        back.loadAll();
        SCOPED_TRACE("kill " + std::to_string(round));
        const int g = back.ZONE_ONE_SCORE;
        EXPECT_GE(g, 1);
        EXPECT_EQ(back.ZONE_TWO_SCORE, g);
        EXPECT_EQ(back.ZONE_THREE_SCORE, g);
        EXPECT_EQ(back.ZONE_UNLOCK, 1 + g % 3);
        const int t = back.GAME_PLAY_TIME;
        EXPECT_EQ(back.LONGEST_STREAK, t);
        EXPECT_EQ(back.TOTAL_ATTEMPTS, t);
        EXPECT_EQ(back.ZONE2_COUNTER, back.ZONE1_COUNTER);
        EXPECT_EQ(back.ZONE3_COUNTER, back.ZONE1_COUNTER);
        for (int mark : back.BONUS_UNLOCK_ARRAY) EXPECT_EQ(mark, back.BONUS_UNLOCK_ARRAY[0]);
        latest = std::max(latest, g);
    }
    EXPECT_GT(latest, 1) << "no save was ever made before the kill";
}

}  // namespace
}  // namespace stress
