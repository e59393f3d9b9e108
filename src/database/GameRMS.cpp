/*
 * Keeps the player's progress in small binary files, one for each kind of record, made of
 * four-byte numbers and one-byte flags. A single template, fields, lists what a record holds; save
 * runs it with a Writer and load with a Reader, so both directions share one order. Loading is
 * forgiving: absent or cut-off data leaves members as they were, and numbers out of range are
 * pulled back in. The language choice has its own file and its own pair of methods, and loadAll
 * does not read it.
 */
#include "database/GameRMS.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <limits>

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();

constexpr const char* LANGUAGE_FILE = "langSelection1012.dat";

// The records sit beside the storage folder: its own name, "rbt4", a
// backslash and the record's name, inside the folder that holds it.
std::filesystem::path storageFolderOf(const platform::Files& files) {
    std::filesystem::path folder = std::filesystem::absolute(files.storageFolder());
    // A path ending in a separator has an empty file name: /data/store/ must become /data/store,
    // or the constructor would get no folder name for its prefix and the wrong parent.
    if (folder.filename().empty()) folder = folder.parent_path();
    return folder;
}

}  // namespace

// Turns the fields of a record into bytes, in the record's order.
class GameRMS::Writer {
  public:
    // Ranges matter only when reading.
    void number(const int& value, int /*lo*/, int /*hi*/) {
        // Goes through an unsigned type so that shifting a negative value is well defined. The
        // highest byte comes first: 258 is stored as 0, 0, 1, 2.
        const auto v = static_cast<uint32_t>(value);
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(uint8_t(v >> shift));
    }
    void flag(const bool& value) { bytes.push_back(value ? 1 : 0); }
    // Holds the place of a byte no member fills, so the record keeps its length and the Reader can
    // step over it.
    void reserved() { bytes.push_back(0); }
    std::vector<uint8_t> bytes;
};

// Reads the fields of a record back from bytes, bringing each number into its
// range. Once a field does not fit in what is left, it and all later fields
// keep their values.
class GameRMS::Reader {
  public:
    explicit Reader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
    void number(int& value, int lo, int hi) {
        if (!fits(4)) return;
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = (v << 8) | bytes_[pos_++];
        // Damaged data ends up in range too: four bytes of 255 read as -1, which a range starting
        // at 0 turns into 0.
        value = std::clamp(static_cast<int>(v), lo, hi);
    }
    void flag(bool& value) {
        if (fits(1)) value = bytes_[pos_++] != 0;
    }
    void reserved() {
        if (fits(1)) ++pos_;
    }

  private:
    bool fits(size_t n) {
        // ended_ never goes back to false. With two bytes left a number fails, and a flag after it
        // must not pick up one of those bytes as its own.
        if (ended_ || pos_ + n > bytes_.size()) ended_ = true;
        return !ended_;
    }
    // A reference, not a copy, so the vector must outlive the reader, as it does in load and
    // loadLanguageIndex.
    const std::vector<uint8_t>& bytes_;
    size_t pos_ = 0;
    bool ended_ = false;
};

// For a storage folder /data/store, DIRECTORY is /data/storerbt4 and prefix_ is storerbt4 plus a
// backslash, looked up in /data. recordPath builds on DIRECTORY while reads and writes use
// prefix_, so the two must keep naming the same file.
GameRMS::GameRMS(const platform::Files& files)
    : DIRECTORY(storageFolderOf(files).string() + "rbt4"),
      records_(files.appFolder(), storageFolderOf(files).parent_path()),
      prefix_(storageFolderOf(files).filename().string() + "rbt4\\") {}

std::string GameRMS::recordPath(const std::string& name) const {
    return DIRECTORY + "\\" + name;
}

int GameRMS::saturatingAdd(int a, int b) {
    // The sum is taken in a wider type because int overflow is undefined; 2147483647 + 1 stays
    // 2147483647.
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), kIntMax));
}

// These names tie saved progress to its record: after a rename, load finds nothing under the new
// name and the members keep their values.
const char* GameRMS::fileName(Record record) {
    switch (record) {
        case Record::Zone:
            return "zone1012.dat";
        case Record::Stats:
            return "rbt1012.dat";
        case Record::RateUs:
            return "rateUs1012.dat";
        case Record::ZoneCounter:
            return "ZoneCounter1012.dat";
        case Record::Bonus:
            return "BonusCupCounter1012.dat";
        case Record::Counters:
            return "Counterss1012.dat";
        case Record::Level:
            return "Unlocklv1012.dat";
        case Record::Clock:
            return "clockCounter1012.dat";
        case Record::Autoclear:
            return "AutoclearCounters1012.dat";
    }
    return "";
}

// The order and kind of the calls are the file format. A field put in the middle shifts everything
// behind it in files already saved; one added at the end simply keeps its value when a shorter,
// older file is read.
template <class Io>
void GameRMS::fields(Record record, Io& io) {
    switch (record) {
        case Record::Zone:
            io.number(ZONE_ONE_SCORE, 0, COUNTER_MAX);
            io.number(ZONE_TWO_SCORE, 0, COUNTER_MAX);
            io.number(ZONE_THREE_SCORE, 0, COUNTER_MAX);
            // The lower limit is 1, so a stored 0 still leaves the first zone open.
            io.number(ZONE_UNLOCK, 1, ZONE_COUNT);
            break;
        case Record::Stats:
            io.number(GAME_PLAY_TIME, 0, COUNTER_MAX);
            io.number(LONGEST_STREAK, 0, COUNTER_MAX);
            io.number(TOTAL_ATTEMPTS, 0, COUNTER_MAX);
            break;
        case Record::RateUs:
            io.flag(isRateUs);
            break;
        case Record::ZoneCounter:
            io.number(ZONE1_COUNTER, 0, MAX_ZONE_ONE_IMAGES);
            io.number(ZONE2_COUNTER, 0, MAX_ZONE_TWO_IMAGES);
            io.number(ZONE3_COUNTER, 0, MAX_ZONE_THREE_IMAGES);
            io.flag(isShowHOFWelcomeScreen);
            io.flag(isShowGameTutorialScreen);
            io.flag(isAllImagesUnlocked);
            break;
        case Record::Bonus:
            io.number(BONUS_CUP_COUNTER, 0, BONUS_SCREEN_TOTAL_VELMORA_SMALL_IMAGES);
            // Each mark is a full four-byte number limited to 0 or 1, not a one-byte flag;
            // changing the kind would misplace the fields after it.
            for (int& mark : BONUS_UNLOCK_ARRAY) io.number(mark, 0, 1);
            io.number(SHOW_BONUS_POPUP_COUNTER, 0, BONUS_POPUP_SHOWINGS);
            io.reserved();
            break;
        case Record::Counters:
            io.number(QUIT_TO_MENU_COUNTER, 0, COUNTER_MAX);
            io.reserved();
            io.reserved();
            break;
        case Record::Level:
            io.number(LVL_UNLOCK, 0, COUNTER_MAX);
            break;
        case Record::Clock:
            io.number(TOTAL_CLOCKS, 0, COUNTER_MAX);
            break;
        case Record::Autoclear:
            io.number(AUTOCLEAR_CUP_COUNTER, 0, COUNTER_MAX);
            break;
    }
}

bool GameRMS::write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    if (records_.writeAtomic(prefix_ + name, bytes)) return true;
    std::cerr << "Could not save " << recordPath(name) << "; the previous record is kept\n";
    return false;
}

bool GameRMS::save(Record record) {
    Writer writer;
    fields(record, writer);
    return write(fileName(record), writer.bytes);
}

// Returns true even when there is no record, so the result does not tell whether anything was
// read. Members then keep their present values; they are not reset to defaults.
bool GameRMS::load(Record record) {
    if (const auto bytes = records_.read(prefix_ + fileName(record))) {
        Reader reader(*bytes);
        fields(record, reader);
    }
    return true;
}

bool GameRMS::saveZone() {
    return save(Record::Zone);
}
bool GameRMS::loadZone() {
    return load(Record::Zone);
}
bool GameRMS::saveGameStats() {
    return save(Record::Stats);
}
bool GameRMS::loadGameStats() {
    return load(Record::Stats);
}
bool GameRMS::saveRateUs() {
    return save(Record::RateUs);
}
bool GameRMS::loadrateUs() {
    return load(Record::RateUs);
}
bool GameRMS::saveZoneCounter() {
    // Runs before the save so that the flag goes into the same record as the counters that
    // complete it. The flag is only ever raised here, never lowered.
    if (ZONE1_COUNTER == MAX_ZONE_ONE_IMAGES && ZONE2_COUNTER == MAX_ZONE_TWO_IMAGES &&
        ZONE3_COUNTER == MAX_ZONE_THREE_IMAGES) {
        isAllImagesUnlocked = true;
    }
    return save(Record::ZoneCounter);
}
bool GameRMS::loadZoneCounter() {
    return load(Record::ZoneCounter);
}
bool GameRMS::saveBonusCupCounter() {
    return save(Record::Bonus);
}
bool GameRMS::loadBonusCupCounter() {
    return load(Record::Bonus);
}
bool GameRMS::saveCountersAndBooleans() {
    return save(Record::Counters);
}
bool GameRMS::loadCountersAndBooleans() {
    return load(Record::Counters);
}
bool GameRMS::saveLvlno() {
    return save(Record::Level);
}
bool GameRMS::loadLvlno() {
    return load(Record::Level);
}
bool GameRMS::saveClockCounter() {
    return save(Record::Clock);
}
bool GameRMS::loadClockCounter() {
    return load(Record::Clock);
}
bool GameRMS::saveAutoclearCupCounter() {
    return save(Record::Autoclear);
}
bool GameRMS::loadAutoclearCupCounter() {
    return load(Record::Autoclear);
}

// Stores the index as given, since the Writer ignores the range, and leaves SEL_LANG_INDEX alone;
// loadLanguageIndex is what sets it.
void GameRMS::saveLanguageIndex(int index) {
    Writer w;
    w.number(index, 0, LANGUAGE_COUNT - 1);
    write(LANGUAGE_FILE, w.bytes);
}

int GameRMS::loadLanguageIndex() {
    const auto bytes = records_.read(prefix_ + LANGUAGE_FILE);
    // With no file, or one too short for a number, the current selection stands.
    if (!bytes || bytes->size() < 4) return SEL_LANG_INDEX;
    int index = 0;
    Reader reader(*bytes);
    // The full int range switches the clamping off, so that the check below sees the stored value
    // itself: 99 gives 0 and not LANGUAGE_COUNT - 1.
    reader.number(index, std::numeric_limits<int>::min(), kIntMax);
    // An index no table answers to gives English, not the nearest language.
    SEL_LANG_INDEX = (index >= 0 && index < LANGUAGE_COUNT) ? index : 0;
    return SEL_LANG_INDEX;
}

// The order is free, as no two records share a member.
void GameRMS::loadAll() {
    loadGameStats();
    loadZone();
    loadLvlno();
    loadZoneCounter();
    loadClockCounter();
    loadBonusCupCounter();
    loadAutoclearCupCounter();
    loadrateUs();
    loadCountersAndBooleans();
}

// The floor of 0 matters for negative seconds: 10 plus -30 gives 0. Saving writes the whole Stats
// record, so load the stats first, or the stored streak and attempts are overwritten with whatever
// the members hold.
void GameRMS::addPlayTime(int seconds) {
    GAME_PLAY_TIME = std::max(0, saturatingAdd(GAME_PLAY_TIME, seconds));
    saveGameStats();
}

void GameRMS::addAttempt() {
    TOTAL_ATTEMPTS = saturatingAdd(TOTAL_ATTEMPTS, 1);
    saveGameStats();
}
