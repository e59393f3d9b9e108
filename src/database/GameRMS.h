#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/Files.h"

// The saved state: everything that survives a restart, as plain fields that
// the screens read and change directly, each group with its load and save.
//
// A group is one small record file of big-endian 32-bit ints and one-byte
// booleans, written whole right after one of its fields changes. Records live
// at the private storage folder's path followed directly by "rbt4", a
// backslash and the record's name; where "/" alone separates folders, that
// makes each record a single file beside the storage folder.
//
// A save writes a temporary file and renames it over the record, so a crash
// or a full disk leaves the previous record; a failed save says so on stderr
// and the game plays on. A load brings each value into its range (a damaged
// or edited file must not lock every zone or index past a picture list), and
// a file cut short keeps the fields that were read whole.
class GameRMS {
  public:
    static constexpr int MAX_ZONE_ONE_IMAGES = 10;
    static constexpr int MAX_ZONE_TWO_IMAGES = 10;
    static constexpr int MAX_ZONE_THREE_IMAGES = 30;
    static constexpr int BONUS_SCREEN_TOTAL_VELMORA_SMALL_IMAGES = 30;
    static constexpr int ZONE_COUNT = 3;
    static constexpr int BONUS_POPUP_SHOWINGS = 3;
    static constexpr int LANGUAGE_COUNT = 6;
    // The largest total or counter a load accepts. Far beyond any real play
    // (34 years in seconds), it leaves room for a run's additions, so adding
    // to a stored value cannot overflow.
    static constexpr int COUNTER_MAX = std::numeric_limits<int>::max() / 2;

    // `files` gives the private storage folder; the records are found from it.
    explicit GameRMS(const platform::Files& files);

    // Best run totals of the three zones, and the number of open zones (1-3).
    int ZONE_ONE_SCORE = 0;
    int ZONE_TWO_SCORE = 0;
    int ZONE_THREE_SCORE = 0;
    int ZONE_UNLOCK = 1;
    // Statistics: seconds played, longest run of sunk cups, zone starts.
    int GAME_PLAY_TIME = 0;
    int LONGEST_STREAK = 0;
    int TOTAL_ATTEMPTS = 0;
    // The match offers its rate-us step while true.
    bool isRateUs = true;
    // Hall of Fame pictures won in zones 1, 2, 3 (at most 10, 10, 30).
    int ZONE1_COUNTER = 0;
    int ZONE2_COUNTER = 0;
    int ZONE3_COUNTER = 0;
    bool isShowHOFWelcomeScreen = true;
    bool isShowGameTutorialScreen = true;
    bool isAllImagesUnlocked = false;
    // Golden cups sunk (bonus pictures won, at most 30), one mark per bonus
    // picture, and how many more times the start-of-level golden-cup alert shows.
    int BONUS_CUP_COUNTER = 0;
    std::array<int, BONUS_SCREEN_TOTAL_VELMORA_SMALL_IMAGES> BONUS_UNLOCK_ARRAY{};
    int SHOW_BONUS_POPUP_COUNTER = BONUS_POPUP_SHOWINGS;
    // Quits from the pause menu; the menus decide from it when to ask
    // whether the player really wants to leave.
    int QUIT_TO_MENU_COUNTER = 0;
    // The language index as last loaded: 0 English, 1 Russian, 2 Chinese,
    // 3 French, 4 Spanish, 5 Italian.
    int SEL_LANG_INDEX = 0;
    // Records that are loaded at start and never changed.
    int LVL_UNLOCK = 0;
    int TOTAL_CLOCKS = 3;
    int AUTOCLEAR_CUP_COUNTER = 3;

    // The common beginning of every record's path.
    const std::string DIRECTORY;

    // Each save writes its record from the fields and answers whether it
    // reached the disk; each load reads its record when the file exists and
    // otherwise leaves the fields alone (always true).
    bool saveZone();
    bool loadZone();
    bool saveGameStats();
    bool loadGameStats();
    bool saveRateUs();
    bool loadrateUs();
    // Sets isAllImagesUnlocked first when all three counters stand at their maxima.
    bool saveZoneCounter();
    bool loadZoneCounter();
    bool saveBonusCupCounter();
    bool loadBonusCupCounter();
    bool saveCountersAndBooleans();
    bool loadCountersAndBooleans();
    bool saveLvlno();
    bool loadLvlno();
    bool saveClockCounter();
    bool loadClockCounter();
    bool saveAutoclearCupCounter();
    bool loadAutoclearCupCounter();

    // Writes the given index; SEL_LANG_INDEX keeps its value until the next load.
    void saveLanguageIndex(int index);
    // Reads the stored index into SEL_LANG_INDEX (an unknown one gives
    // English) and returns SEL_LANG_INDEX.
    int loadLanguageIndex();

    // Records are never deleted: clearing one by name is accepted and changes
    // nothing.
    void Clear(const std::string& recordName) {}

    // The start-up loads, in the canvas's order.
    void loadAll();

    // Adds seconds to the play time (never past the largest int) and saves.
    void addPlayTime(int seconds);
    // Counts one zone start and saves.
    void addAttempt();
    // a + b, held at the ends of the int range instead of overflowing.
    static int saturatingAdd(int a, int b);

    // The file name of a record under DIRECTORY ("zone1012.dat", ...).
    std::string recordPath(const std::string& name) const;

  private:
    // The record files, one per group of fields.
    enum class Record {
        Zone,
        Stats,
        RateUs,
        ZoneCounter,
        Bonus,
        Counters,
        Level,
        Clock,
        Autoclear,
    };
    class Writer;
    class Reader;
    // Visits a record's fields in file order; one definition serves save and
    // load, so a load always reads what a save wrote.
    template <class Io>
    void fields(Record record, Io& io);
    bool save(Record record);
    bool load(Record record);
    static const char* fileName(Record record);
    bool write(const std::string& name, const std::vector<uint8_t>& bytes) const;

    // Rooted at the folder that holds the storage folder, where the records lie.
    platform::Files records_;
    std::string prefix_;
};
