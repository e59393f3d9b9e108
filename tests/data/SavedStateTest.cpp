/*
 * Runs GameRMS against real files in a temporary folder. A test either sets the public fields,
 * saves and compares the bytes on disk, or writes a record by hand and checks which field values a
 * load leaves. The record helpers read and write the files without going through GameRMS, so a
 * mistake made alike in its saving and loading still shows. State passes between two GameRMS
 * objects through the folder alone, which is how a restart is played out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "database/GameRMS.h"

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

namespace {

// A private storage folder "store" inside a fresh temporary folder; the
// records lie beside it, named "storerbt4\<record>".
class SavedState : public ::testing::Test {
  protected:
    // The test's own name goes into the folder name, so tests running side by side in separate
    // processes do not touch each other's records. Clearing the folder first removes what an
    // aborted run may have left.
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("froth_rms_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        fs::create_directories(root / "store");
        fs::create_directories(root / "app");
    }
    void TearDown() override { fs::remove_all(root); }

    // Where a backslash is an ordinary file name character, as on POSIX systems, this names a
    // single file directly in root, and no folder has to be made for it.
    fs::path record(const std::string& name) const { return root / ("storerbt4\\" + name); }
    // A record that does not exist reads as empty bytes, because the stream fails to open and the
    // iterators meet at once. A comparison with expected bytes then fails instead of throwing.
    Bytes readRecord(const std::string& name) const {
        std::ifstream in(record(name), std::ios::binary);
        return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Replaces the whole record, so a shorter one leaves no old tail. The stream closes on return,
    // which puts the bytes on disk before the next load.
    void writeRecord(const std::string& name, const Bytes& bytes) const {
        std::ofstream out(record(name), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    GameRMS fresh() const { return GameRMS(platform::Files(root / "app", root / "store")); }

    fs::path root;
};

// Big-endian, four bytes per int: 1234 is 0x04D2 and gives 0, 0, 0x04, 0xD2. The cast to unsigned
// keeps the shifts plain for negative values, so -1 gives four 0xFF bytes.
Bytes be(std::initializer_list<int32_t> ints) {
    Bytes out;
    for (int32_t v : ints) {
        const auto u = static_cast<uint32_t>(v);
        out.insert(out.end(), {uint8_t(u >> 24), uint8_t(u >> 16), uint8_t(u >> 8), uint8_t(u)});
    }
    return out;
}

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST_F(SavedState, FirstStartHasTheDefaults) {
    GameRMS rms = fresh();
    rms.loadAll();
    EXPECT_EQ(rms.ZONE_UNLOCK, 1);
    EXPECT_EQ(rms.ZONE_ONE_SCORE + rms.GAME_PLAY_TIME + rms.BONUS_CUP_COUNTER, 0);
    EXPECT_TRUE(rms.isRateUs);
    EXPECT_TRUE(rms.isShowHOFWelcomeScreen);
    EXPECT_TRUE(rms.isShowGameTutorialScreen);
    EXPECT_FALSE(rms.isAllImagesUnlocked);
    EXPECT_EQ(rms.SHOW_BONUS_POPUP_COUNTER, 3);
    EXPECT_EQ(rms.loadLanguageIndex(), 0);
    EXPECT_EQ(rms.BONUS_UNLOCK_ARRAY.size(), 30u);
    EXPECT_TRUE(fs::is_empty(root / "store"));
}

TEST_F(SavedState, EveryRecordIsWrittenByteForByte) {
    GameRMS rms = fresh();
    rms.ZONE_ONE_SCORE = 1234;
    // Four different bytes, so a wrong byte order cannot pass unnoticed.
    rms.ZONE_TWO_SCORE = 0x01020304;
    rms.ZONE_THREE_SCORE = 7;
    rms.ZONE_UNLOCK = 2;
    rms.GAME_PLAY_TIME = 3600;
    rms.LONGEST_STREAK = 9;
    rms.TOTAL_ATTEMPTS = 300;
    rms.isRateUs = false;
    rms.ZONE1_COUNTER = 10;
    rms.ZONE2_COUNTER = 4;
    rms.ZONE3_COUNTER = 0;
    rms.isShowHOFWelcomeScreen = false;
    rms.isShowGameTutorialScreen = true;
    rms.BONUS_CUP_COUNTER = 2;
    rms.BONUS_UNLOCK_ARRAY[0] = 1;
    rms.BONUS_UNLOCK_ARRAY[29] = 1;
    rms.SHOW_BONUS_POPUP_COUNTER = 1;
    rms.QUIT_TO_MENU_COUNTER = 5;

    EXPECT_TRUE(rms.saveZone());
    EXPECT_TRUE(rms.saveGameStats());
    EXPECT_TRUE(rms.saveRateUs());
    EXPECT_TRUE(rms.saveZoneCounter());
    EXPECT_TRUE(rms.saveBonusCupCounter());
    EXPECT_TRUE(rms.saveCountersAndBooleans());
    rms.saveLanguageIndex(3);

    EXPECT_EQ(readRecord("zone1012.dat"),
              (Bytes{0, 0, 0x04, 0xD2, 1, 2, 3, 4, 0, 0, 0, 7, 0, 0, 0, 2}));
    EXPECT_EQ(readRecord("rbt1012.dat"), (Bytes{0, 0, 0x0E, 0x10, 0, 0, 0, 9, 0, 0, 0x01, 0x2C}));
    EXPECT_EQ(readRecord("rateUs1012.dat"), (Bytes{0}));
    // Three ints, then one byte each for the welcome screen, the tutorial screen and all pictures
    // unlocked. The last is 0 because counters of 10, 4 and 0 are not all full.
    EXPECT_EQ(readRecord("ZoneCounter1012.dat"),
              (Bytes{0, 0, 0, 10, 0, 0, 0, 4, 0, 0, 0, 0, 0, 1, 0}));
    // The cup counter and element 0 come first. The resize to 4 + 29 * 4 = 120 bytes fills
    // elements 1 to 28 with zeros, then element 29, the popup counter and one reserved byte
    // follow: 120 + 4 + 4 + 1 = 129.
    Bytes bonus = {0, 0, 0, 2, 0, 0, 0, 1};
    bonus.resize(4 + 29 * 4, 0);
    bonus.insert(bonus.end(), {0, 0, 0, 1, 0, 0, 0, 1, 0});
    EXPECT_EQ(readRecord("BonusCupCounter1012.dat"), bonus);
    EXPECT_EQ(readRecord("BonusCupCounter1012.dat").size(), 129u);
    EXPECT_EQ(readRecord("Counterss1012.dat"), (Bytes{0, 0, 0, 5, 0, 0}));
    EXPECT_EQ(readRecord("langSelection1012.dat"), (Bytes{0, 0, 0, 3}));

    // The records are files beside the storage folder, not inside it, and no
    // temporary file is left behind.
    EXPECT_TRUE(fs::is_empty(root / "store"));
    EXPECT_FALSE(fs::exists(root / "storerbt4"));
    // Seven saves must give seven files. The folders store and app are not regular files and add
    // nothing, while a leftover temporary file would make it eight.
    size_t files = 0;
    for (const auto& e : fs::directory_iterator(root)) files += e.is_regular_file();
    EXPECT_EQ(files, 7u);
    EXPECT_EQ(rms.DIRECTORY, fs::absolute(root / "store").string() + "rbt4");
}

TEST_F(SavedState, ASaveAndALoadGiveEveryFieldBack) {
    {
        // This object is gone before the second one loads, so the values checked below can have
        // come only from disk.
        GameRMS rms = fresh();
        rms.ZONE_ONE_SCORE = 50;
        rms.ZONE_UNLOCK = 3;
        rms.GAME_PLAY_TIME = 61;
        rms.TOTAL_ATTEMPTS = 2;
        rms.ZONE3_COUNTER = 17;
        rms.isShowGameTutorialScreen = false;
        rms.BONUS_CUP_COUNTER = 30;
        rms.BONUS_UNLOCK_ARRAY.fill(1);
        rms.SHOW_BONUS_POPUP_COUNTER = 0;
        rms.QUIT_TO_MENU_COUNTER = 9;
        rms.isRateUs = false;
        rms.saveZone();
        rms.saveGameStats();
        rms.saveZoneCounter();
        rms.saveBonusCupCounter();
        rms.saveCountersAndBooleans();
        rms.saveRateUs();
    }
    GameRMS rms = fresh();
    rms.loadAll();
    EXPECT_EQ(rms.ZONE_ONE_SCORE, 50);
    EXPECT_EQ(rms.ZONE_UNLOCK, 3);
    EXPECT_EQ(rms.GAME_PLAY_TIME, 61);
    EXPECT_EQ(rms.TOTAL_ATTEMPTS, 2);
    EXPECT_EQ(rms.ZONE3_COUNTER, 17);
    EXPECT_FALSE(rms.isShowGameTutorialScreen);
    EXPECT_TRUE(rms.isShowHOFWelcomeScreen);
    EXPECT_EQ(rms.BONUS_CUP_COUNTER, 30);
    EXPECT_EQ(rms.BONUS_UNLOCK_ARRAY[17], 1);
    EXPECT_EQ(rms.SHOW_BONUS_POPUP_COUNTER, 0);
    EXPECT_EQ(rms.QUIT_TO_MENU_COUNTER, 9);
    EXPECT_FALSE(rms.isRateUs);
}

TEST_F(SavedState, TheLanguageIndexIsTakenOnlyByALoad) {
    GameRMS rms = fresh();
    rms.saveLanguageIndex(3);
    EXPECT_EQ(rms.SEL_LANG_INDEX, 0);
    EXPECT_EQ(rms.loadLanguageIndex(), 3);
    EXPECT_EQ(rms.SEL_LANG_INDEX, 3);

    // An index no table answers to gives English.
    for (int32_t stored : {9, -1, 6}) {
        writeRecord("langSelection1012.dat", be({stored}));
        // Set to neither 0 nor the stored value, so a result of 0 shows that the load replaced it.
        rms.SEL_LANG_INDEX = 4;
        EXPECT_EQ(rms.loadLanguageIndex(), 0) << stored;
    }
    // A record too short to hold an index changes nothing.
    writeRecord("langSelection1012.dat", {0, 0});
    rms.SEL_LANG_INDEX = 5;
    EXPECT_EQ(rms.loadLanguageIndex(), 5);
}

// The flag is worked out while saving, from limits of 10, 10 and 30, so 29 in the third zone is
// one short.
TEST_F(SavedState, AllPicturesUnlockedOnlyWhenEveryCounterIsFull) {
    GameRMS rms = fresh();
    rms.ZONE1_COUNTER = 10;
    rms.ZONE2_COUNTER = 10;
    rms.ZONE3_COUNTER = 29;
    rms.saveZoneCounter();
    EXPECT_FALSE(rms.isAllImagesUnlocked);
    // A save for another reason (the tutorial check box) still sets the flag.
    rms.ZONE3_COUNTER = 30;
    rms.isShowGameTutorialScreen = false;
    rms.saveZoneCounter();
    EXPECT_TRUE(rms.isAllImagesUnlocked);
    EXPECT_EQ(readRecord("ZoneCounter1012.dat").back(), 1);
    // Nothing sets it back.
    rms.ZONE3_COUNTER = 5;
    rms.saveZoneCounter();
    EXPECT_TRUE(rms.isAllImagesUnlocked);
}

TEST_F(SavedState, StoredValuesAreBroughtIntoRange) {
    // Any non-zero byte is true; reserved bytes are ignored when read.
    writeRecord("ZoneCounter1012.dat", be({11, -3, 1000}) + Bytes{2, 0, 0xFF});
    writeRecord("zone1012.dat", be({-5, 10, 20, 0}));
    writeRecord("BonusCupCounter1012.dat", [] {
        // One value for each rule: a count of 31 is cut to 30, an unlock entry of 7 becomes 1, and
        // a popup counter of -2 becomes 0.
        Bytes b = be({31});
        for (int i = 0; i < 30; ++i) b = b + be({i == 3 ? 7 : 0});
        return b + be({-2}) + Bytes{0x55};
    }());
    GameRMS rms = fresh();
    rms.loadAll();
    EXPECT_EQ(rms.ZONE1_COUNTER, 10);
    EXPECT_EQ(rms.ZONE2_COUNTER, 0);
    EXPECT_EQ(rms.ZONE3_COUNTER, 30);
    EXPECT_TRUE(rms.isShowHOFWelcomeScreen);
    EXPECT_FALSE(rms.isShowGameTutorialScreen);
    // The counters come out as 10, 0 and 30, which are not all full, so the flag here comes from
    // the stored byte 0xFF and is not worked out again on load.
    EXPECT_TRUE(rms.isAllImagesUnlocked);
    EXPECT_EQ(rms.ZONE_ONE_SCORE, 0);
    EXPECT_EQ(rms.ZONE_UNLOCK, 1);  // 0 would lock every zone
    EXPECT_EQ(rms.BONUS_CUP_COUNTER, 30);
    EXPECT_EQ(rms.BONUS_UNLOCK_ARRAY[3], 1);
    EXPECT_EQ(rms.SHOW_BONUS_POPUP_COUNTER, 0);

    writeRecord("zone1012.dat", be({1, 2, 3, 99}));
    rms.loadZone();
    EXPECT_EQ(rms.ZONE_UNLOCK, 3);
    // The reserved byte goes back to disk as 0.
    rms.saveBonusCupCounter();
    EXPECT_EQ(readRecord("BonusCupCounter1012.dat").back(), 0);
}

TEST_F(SavedState, AShortFileKeepsTheFieldsReadWhole) {
    // Two whole ints and half of the third: the third and fourth keep theirs.
    writeRecord("zone1012.dat", be({100, 200}) + Bytes{0, 0});
    writeRecord("rateUs1012.dat", {});
    writeRecord("Counterss1012.dat", {0, 0, 1});
    GameRMS rms = fresh();
    // Set before the load and different from the default 0, so a kept field can be told from one
    // that was reset.
    rms.ZONE_THREE_SCORE = 33;
    rms.QUIT_TO_MENU_COUNTER = 4;
    rms.loadAll();
    EXPECT_EQ(rms.ZONE_ONE_SCORE, 100);
    EXPECT_EQ(rms.ZONE_TWO_SCORE, 200);
    EXPECT_EQ(rms.ZONE_THREE_SCORE, 33);
    EXPECT_EQ(rms.ZONE_UNLOCK, 1);
    EXPECT_TRUE(rms.isRateUs);
    EXPECT_EQ(rms.QUIT_TO_MENU_COUNTER, 4);

    // A longer file is read as far as the record goes.
    writeRecord("rateUs1012.dat", {0, 1, 1, 1});
    rms.loadrateUs();
    EXPECT_FALSE(rms.isRateUs);
}

TEST_F(SavedState, AFailedSaveKeepsTheOldRecord) {
    GameRMS rms = fresh();
    rms.GAME_PLAY_TIME = 10;
    ASSERT_TRUE(rms.saveGameStats());
    // A folder where the temporary file should go makes the write fail.
    fs::create_directories(root / ("storerbt4\\rbt1012.dat.tmp") / "x");
    rms.GAME_PLAY_TIME = 20;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(rms.saveGameStats());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("rbt1012.dat"), std::string::npos);
    // The new bytes go to the temporary file first, so a failure there leaves the earlier record
    // whole.
    EXPECT_EQ(readRecord("rbt1012.dat"), be({10, 0, 0}));
    EXPECT_EQ(rms.GAME_PLAY_TIME, 20);  // play goes on with the new value
}

TEST_F(SavedState, SumsNeverOverflow) {
    constexpr int kMax = std::numeric_limits<int>::max();
    // A stored total is taken at most at COUNTER_MAX, leaving room to add to it.
    writeRecord("rbt1012.dat", be({kMax, 0, kMax - 1}));
    writeRecord("Counterss1012.dat", be({kMax}) + Bytes{0, 0});
    GameRMS rms = fresh();
    rms.loadAll();
    EXPECT_EQ(rms.GAME_PLAY_TIME, GameRMS::COUNTER_MAX);
    EXPECT_EQ(rms.TOTAL_ATTEMPTS, GameRMS::COUNTER_MAX);
    EXPECT_EQ(rms.QUIT_TO_MENU_COUNTER, GameRMS::COUNTER_MAX);
    // The room left is more than 31,536,000, the number of seconds in a year.
    EXPECT_LT(GameRMS::COUNTER_MAX, kMax - 3600 * 24 * 365);

    // The adding helpers stop at the largest int.
    rms.GAME_PLAY_TIME = kMax - 5;
    rms.TOTAL_ATTEMPTS = kMax;
    rms.addPlayTime(60);
    rms.addAttempt();
    EXPECT_EQ(rms.GAME_PLAY_TIME, kMax);
    EXPECT_EQ(rms.TOTAL_ATTEMPTS, kMax);
    // The test calls no save after changing the totals, so the adding helpers write the record
    // themselves. It holds values above COUNTER_MAX, since that limit applies on loading.
    EXPECT_EQ(readRecord("rbt1012.dat"), be({kMax, 0, kMax}));
    EXPECT_EQ(GameRMS::saturatingAdd(std::numeric_limits<int>::min(), -1),
              std::numeric_limits<int>::min());
    EXPECT_EQ(GameRMS::saturatingAdd(2, 3), 5);
}
