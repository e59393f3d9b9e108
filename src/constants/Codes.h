#pragma once
// Codes and rules that are the same on every profile (key masks, canvas
// states, levels and zones, rack patterns, power-ups, gallery sizes, bitmap
// font ids, colours, time limits), plus the two rule values that are not:
// the opponent's aim tables and the bright or dark tutorial red.
//
// The fixed ones are constexpr so that readers can switch on them; they are
// still read as members (`c.CANVAS_STATE_IN_MENU`).
#include <array>
#include <cstdint>
#include <vector>

#include "constants/Profile.h"

struct Codes {
    // Key masks. Written as shifts whose count is taken modulo 32, so the
    // letter and volume keys (shifts of 32 to 41) are the masks of bits 0 to 9
    // and coincide with the arrows, fire and digits; the menus rely on it.
    static constexpr int keyNONE = 0;
    static constexpr int keyUP = 1 << 0;
    static constexpr int keyDOWN = 1 << 1;
    static constexpr int keyRIGHT = 1 << 2;
    static constexpr int keyLEFT = 1 << 3;
    static constexpr int keyFIRE = 1 << 4;
    static constexpr int keyNUM0 = 1 << 5;
    static constexpr int keyNUM1 = 1 << 6;
    static constexpr int keyNUM2 = 1 << 7;
    static constexpr int keyNUM3 = 1 << 8;
    static constexpr int keyNUM4 = 1 << 9;
    static constexpr int keyNUM5 = 1 << 10;
    static constexpr int keyNUM6 = 1 << 11;
    static constexpr int keyNUM7 = 1 << 12;
    static constexpr int keyNUM8 = 1 << 13;
    static constexpr int keyNUM9 = 1 << 14;
    static constexpr int keySTAR = 1 << 15;
    static constexpr int keyPOUND = 1 << 16;
    static constexpr int keyLEFTSOFT = 1 << 17;
    static constexpr int keyRIGHTSOFT = 1 << 18;
    static constexpr int keyMENU = 1 << 21;
    static constexpr int keySPACE = 1 << 22;
    static constexpr int keyBACKSPACE = 1 << 23;
    static constexpr int keyENTER = 1 << 24;
    static constexpr int keyALT = 1 << 25;
    static constexpr int keyEND = 1 << 26;
    static constexpr int keyESCAPE = 1 << 27;
    static constexpr int keySEND = 1 << 28;
    static constexpr int keyDELETE = 1 << 29;
    static constexpr int keySELECT = 1 << 30;
    // The sign bit: set with every key event, mapped or not.
    static constexpr int keyANY = static_cast<int>(0x80000000u);
    static constexpr int keyB = 1 << (32 % 32);
    static constexpr int keyT = 1 << (33 % 32);
    static constexpr int keyJ = 1 << (34 % 32);
    static constexpr int keyQ = 1 << (36 % 32);
    static constexpr int keyP = 1 << (37 % 32);
    static constexpr int keyBBVOLUP = 1 << (38 % 32);
    static constexpr int keyBBVOLDOWN = 1 << (39 % 32);
    static constexpr int keyD = 1 << (35 % 32);
    static constexpr int keyDial = 1 << (40 % 32);
    static constexpr int keyLock = 1 << (41 % 32);

    // Canvas states.
    static constexpr int CANVAS_STATE_SOUND_SCREEN = 0;
    static constexpr int CANVAS_STATE_COMPANY_LOGO = 1;
    static constexpr int CANVAS_STATE_SPLASH = 2;
    static constexpr int CANVAS_STATE_IN_MENU = 3;
    static constexpr int CANVAS_STATE_IN_GAME = 4;
    static constexpr int CANVAS_STATE_SPLASH_TO_MAIN_MENU = 5;
    static constexpr int CANVAS_STATE_MAIN_MENU_TO_GAME = 6;
    static constexpr int CANVAS_STATE_GAME_TO_PAUSE = 7;
    static constexpr int CANVAS_STATE_PAUSE_TO_GAME = 8;
    static constexpr int CANVAS_STATE_INVALID_MODE = 9;
    static constexpr int CANVAS_STATE_FORTH_ANIMATION = 10;
    static constexpr int CANVAS_STATE_LOADING = 11;

    // Level ids: three zones of five levels, entered at their first level.
    static constexpr int CASINO_LEVEL_ONE = 1;
    static constexpr int CASINO_LEVEL_TWO = 2;
    static constexpr int CASINO_LEVEL_THREE = 3;
    static constexpr int CASINO_LEVEL_FOUR = 4;
    static constexpr int CASINO_LEVEL_FIVE = 5;
    static constexpr int BAR_LEVEL_ONE = 6;
    static constexpr int BAR_LEVEL_TWO = 7;
    static constexpr int BAR_LEVEL_THREE = 8;
    static constexpr int BAR_LEVEL_FOUR = 9;
    static constexpr int BAR_LEVEL_FIVE = 10;
    static constexpr int BACK_STREET_LEVEL_ONE = 11;
    static constexpr int BACK_STREET_LEVEL_TWO = 12;
    static constexpr int BACK_STREET_LEVEL_THREE = 13;
    static constexpr int BACK_STREET_LEVEL_FOUR = 14;
    static constexpr int BACK_STREET_LEVEL_FIVE = 15;

    // Level clocks' start values in seconds.
    static constexpr int TIME_LEFT_LEVEL_1_1 = 70;
    static constexpr int TIME_LEFT_LEVEL_1_2 = 70;
    static constexpr int TIME_LEFT_LEVEL_1_3 = 65;
    static constexpr int TIME_LEFT_LEVEL_1_4 = 60;
    static constexpr int TIME_LEFT_LEVEL_1_5 = 50;
    static constexpr int TIME_LEFT_LEVEL_2_1 = 90;
    static constexpr int TIME_LEFT_LEVEL_2_2 = 85;
    static constexpr int TIME_LEFT_LEVEL_2_3 = 70;
    static constexpr int TIME_LEFT_LEVEL_2_4 = 65;
    static constexpr int TIME_LEFT_LEVEL_2_5 = 60;
    static constexpr int TIME_LEFT_LEVEL_3_1 = 130;
    static constexpr int TIME_LEFT_LEVEL_3_2 = 115;
    static constexpr int TIME_LEFT_LEVEL_3_3 = 100;
    static constexpr int TIME_LEFT_LEVEL_3_4 = 94;
    static constexpr int TIME_LEFT_LEVEL_3_5 = 93;

    // Per zone: cups per rack, the longest (first) row, gallery pictures.
    static constexpr int CUPS_IN_LEVEL_1 = 6;
    static constexpr int CUPS_IN_LEVEL_2 = 10;
    static constexpr int CUPS_IN_LEVEL_3 = 15;
    static constexpr int MAX_CUP_IN_ROW_LEVEL_1 = 3;
    static constexpr int MAX_CUP_IN_ROW_LEVEL_2 = 4;
    static constexpr int MAX_CUP_IN_ROW_LEVEL_3 = 5;
    static constexpr int MAX_ZONE_ONE_IMAGES = 10;
    static constexpr int MAX_ZONE_TWO_IMAGES = 10;
    static constexpr int MAX_ZONE_THREE_IMAGES = 30;

    // Rack patterns: five layouts per zone, each used once per zone run.
    static constexpr int MAX_PATTERNS = 5;
    static constexpr int PATTERN_ONE = 0;
    static constexpr int PATTERN_TWO = 1;
    static constexpr int PATTERN_THREE = 2;
    static constexpr int PATTERN_FOUR = 3;
    static constexpr int PATTERN_FIVE = 4;

    // A cup's power-up.
    static constexpr int NO_POWER = -1;
    static constexpr int POWER_SOBER_CUP = 0;
    static constexpr int POWER_ONE_MORE_SHOT = 1;
    static constexpr int POWER_SPIKED_UP = 2;
    static constexpr int MAX_POWER = 3;

    // Animation states of the opponent's character sprite.
    static constexpr int STATE_SPRITE_AI_THROW_BALL = 0;
    static constexpr int STATE_SPRITE_AI_WAIT = 1;
    static constexpr int STATE_SPRITE_AI_DRINK_BEER = 2;
    static constexpr int STATE_SPRITE_AI_BEFORE_THROW_BALL = 3;  // no reader

    // Gallery sizes.
    static constexpr int HALL_OF_FAME_TOTAL_VELMORA_SMALL_ICONS = 50;
    static constexpr int HALL_OF_FAME_TOTAL_SMALL_ICONS = 5;
    static constexpr int TOTAL_MAIN_ICON = 10;
    static constexpr int BONUS_SCREEN_TOTAL_VELMORA_SMALL_IMAGES = 30;
    static constexpr int BONUS_SCREEN_TOTAL_SMALL_ICONS = 3;
    static constexpr int BONUS_SCREEN_TOTAL_MAIN_ICON = 10;

    // Bitmap font ids (the font writer's FONT_0 to FONT_6) and their aliases,
    // by the font they name. Only FONT_MENU, FONT_TITLE and FONT_HELP_TXT are
    // read.
    static constexpr int FONT_0 = 0;
    static constexpr int FONT_1 = 1;
    static constexpr int FONT_2 = 2;
    static constexpr int FONT_3 = 3;
    static constexpr int FONT_4 = 4;
    static constexpr int FONT_5 = 5;
    static constexpr int FONT_6 = 6;
    static constexpr int FONT_SPLASH = FONT_0;
    static constexpr int FONT_MENU_MESSAGE = FONT_0;
    static constexpr int FONT_MENU = FONT_0;
    static constexpr int FONT_HIGHSCORE = FONT_0;
    static constexpr int FONT_ALERT_MSG = FONT_0;
    static constexpr int FONT_BLACK = FONT_0;
    static constexpr int FONT_HELP_TITLE_TXT = FONT_0;
    static constexpr int FONT_SLECT_ZONE_TITLE = FONT_0;
    static constexpr int FONT_ACHIEVEMENT_TITLE = FONT_0;
    static constexpr int FONT_LOCKED = FONT_0;
    static constexpr int FONT_HEADING = FONT_0;
    static constexpr int FONT_TITLE = FONT_1;
    static constexpr int FONT_NEW_MENU = FONT_1;
    static constexpr int FONT_GREEN_YELLOW = FONT_1;
    static constexpr int FONT_FLOATING_MSG = FONT_2;
    static constexpr int FONT_STACTISTICS = FONT_3;
    static constexpr int FONT_EDIT_MENU = FONT_4;
    static constexpr int FONT_CREDITS_SPECIAL_FONT = FONT_4;
    static constexpr int FONT_CREDITS_SPECIAL_RED_FONT = FONT_4;
    static constexpr int FONT_TIMER = FONT_4;
    static constexpr int FONT_LARGE = FONT_4;
    static constexpr int FONT_MANAGER = FONT_4;
    static constexpr int FONT_WHITE = FONT_4;
    static constexpr int FONT_HELP_TXT = FONT_4;
    static constexpr int FONT_STR_MANAGER = FONT_4;
    static constexpr int FONT_LVL_OVER_VALUES = FONT_5;
    static constexpr int FONT_ABT_TXT = FONT_6;
    // Not a font: the fill of the new canvas bitmap (transparent black).
    static constexpr int FONT_DEFAULT = 0;

    // Colours. The top byte counts only as the alpha of a bitmap fill; texts
    // and shapes use the low 24 bits.
    static constexpr uint32_t COLOR_BLACK = 0xFF000000u;
    static constexpr uint32_t COLOR_WHITE = 0x00FFFFFFu;
    static constexpr uint32_t COLOR_LIGHTBLACK = 0x00000000u;
    static constexpr uint32_t COLOR_GREY = 0x00575757u;
    static constexpr uint32_t COLOR_GREEN_STATS = 0x0000FF18u;
    static constexpr int COLOR_YELLOW = 0x00FFFF00;
    static constexpr uint32_t COLOR_LIGHTGREEN = 0x00348B0Au;
    static constexpr uint32_t COLOR_DARKBROWN = 0x00442500u;
    static constexpr uint32_t COLOR_DARK_YELLOW = 0x00FCFF00u;
    static constexpr uint32_t COLOR_ORANGE = 0x00FB6500u;
    static constexpr uint32_t COLOR_DARK_BLUE = 0x0000A2FFu;
    static constexpr uint32_t COLOR_DARK_GREEN = 0x00088E00u;
    static constexpr uint32_t COLOR_LIGHT_YELLOW = 0x00FFFA00u;
    static constexpr uint32_t COLOR_GOLDEN_HELP = 0x00FFF600u;
    static constexpr uint32_t COLOR_DEEP_GOLDEN = 0x00EEDD6Au;
    static constexpr uint32_t COLOR_GOLDEN_LOADING = 0x00FFCA01u;
    static constexpr uint32_t COLOR_STATS_TEXT = 0x00454648u;
    static constexpr uint32_t COLOR_STATS_NUM = 0x0045629Au;
    static constexpr uint32_t COLOR_YOUR_TURN = 0x00FF0000u;
    static constexpr uint32_t COLOR_OPPONENT_TURN = 0x000BA902u;
    static constexpr uint32_t QUIT_TO_MENU_TEXT_1_COLOR = 0x00323030u;

    static constexpr int kLevelsPerZone = 5;
    static constexpr std::array<int, 15> kTimeLimits = {
        TIME_LEFT_LEVEL_1_1, TIME_LEFT_LEVEL_1_2, TIME_LEFT_LEVEL_1_3, TIME_LEFT_LEVEL_1_4,
        TIME_LEFT_LEVEL_1_5, TIME_LEFT_LEVEL_2_1, TIME_LEFT_LEVEL_2_2, TIME_LEFT_LEVEL_2_3,
        TIME_LEFT_LEVEL_2_4, TIME_LEFT_LEVEL_2_5, TIME_LEFT_LEVEL_3_1, TIME_LEFT_LEVEL_3_2,
        TIME_LEFT_LEVEL_3_3, TIME_LEFT_LEVEL_3_4, TIME_LEFT_LEVEL_3_5};
    struct ZoneRule {
        int cups;
        int longestRow;
        int images;
    };
    static constexpr std::array<ZoneRule, 3> kZoneRules = {{
        {CUPS_IN_LEVEL_1, MAX_CUP_IN_ROW_LEVEL_1, MAX_ZONE_ONE_IMAGES},
        {CUPS_IN_LEVEL_2, MAX_CUP_IN_ROW_LEVEL_2, MAX_ZONE_TWO_IMAGES},
        {CUPS_IN_LEVEL_3, MAX_CUP_IN_ROW_LEVEL_3, MAX_ZONE_THREE_IMAGES},
    }};

    // Length of the settings list's vibration, ms.
    static constexpr int VIBRATION_TIME = 700;

    // Declared and read nowhere.
    static constexpr uint32_t COLOR_BLUE = 0xFF000099u;
    static constexpr uint32_t COLOR_TUTORIAL_BOX1 = 0x00010100u;
    static constexpr int TIME_BONUS = 1000;
    static constexpr int VIBRATION_STRAINGTH = 300;
    static constexpr const char* SCORE_RMS_NAME = "score_rms";
    static constexpr int TOTAL_IMAGES_TO_LOAD = 202 + 180 + 6;

    // Delay of the local reminder notification, in seconds.
    static constexpr int PUSH_NOTIFICATION_TIMING = 86400;

    // Default scores of the reserved high-score list.
    static constexpr std::array<int, 5> PLAYERS_SCORE = {500000, 250000, 100000, 40000, 20000};

    // The tutorial's time-bonus text: bright red on the 1280-wide profiles,
    // dark red (with a full alpha byte) elsewhere.
    uint32_t COLOR_RED = 0x00FF0000u;

    // The opponent's aim: per zone and rack pattern (k = pattern id + 1), one
    // signed horizontal range per cup of the player's rack, by the player's
    // cup index.
    std::vector<int> AI_LOGIC_RANGE_X_LEVEL_1_1 = {0, 5, -5, 12, 0, -16};
    std::vector<int> AI_LOGIC_RANGE_X_LEVEL_1_2 = {12, 0, -26, 12, 0, -12};
    std::vector<int> AI_LOGIC_RANGE_X_LEVEL_1_3 = {0, 12, -20, 12, -20, -1};
    std::vector<int> AI_LOGIC_RANGE_X_LEVEL_1_4 = {10, 0, -16, 8, -8, 0};
    std::vector<int> AI_LOGIC_RANGE_X_LEVEL_1_5 = {0, -12, 12, -5, 0, -12};
    std::vector<int> AI_LOGIC_RANGE_X_LEVEL_2_1 = {0, 5, -5, 9, 0, -16, 22, 14, -5, -40};
    std::vector<int> AI_LOGIC_RANGE_X_LEVEL_2_2 = {25, 0, -24, 22, 5, -6, -40, 14, -3, -22};
    std::vector<int> AI_LOGIC_RANGE_X_LEVEL_2_3 = {9, -4, 25, -4, -29, 14, -7, 25, -1, -25};
    std::vector<int> AI_LOGIC_RANGE_X_LEVEL_2_4 = {22, 16, -7, -45, 18, -1, -18, 12, -12, -1};
    std::vector<int> AI_LOGIC_RANGE_X_LEVEL_2_5 = {9, 0, -30, 20, -4, 4, -4, 9, 0, -25};
    std::vector<int> AI_LOGIC_RANGE_X_LEVEL_3_1 = {0,  4,   -4, 28, -5, -24, 25, 4,
                                                   -7, -38, 45, 14, 0,  -24, -70};
    std::vector<int> AI_LOGIC_RANGE_X_LEVEL_3_2 = {45,   -6, -125, 85,  15, -65, 45,  -26,
                                                   -115, 85, 15,   -35, 45, -6,  -125};
    std::vector<int> AI_LOGIC_RANGE_X_LEVEL_3_3 = {9,   0,   -19, 30,  -50, 55, 29, 4,
                                                   -24, -85, 25,  -38, 14,  -2, -34};
    std::vector<int> AI_LOGIC_RANGE_X_LEVEL_3_4 = {45,  35, -1, -15, -45, 32, 15, -1,
                                                   -25, 25, -1, -8,  14,  -6, -1};
    std::vector<int> AI_LOGIC_RANGE_X_LEVEL_3_5 = {45,  25,  -1, -15, -45, 65,  40, -2,
                                                   -15, -25, 45, 25,  -1,  -15, -45};

    // The level rules as lookups: zone (1 to 3) and place in the zone (1 to
    // 5) of a level id (1 to 15), its clock's start in seconds, and per zone
    // the cups of a rack, the longest row and the gallery pictures it unlocks.
    static constexpr int zoneOfLevel(int level) { return (level - 1) / kLevelsPerZone + 1; }
    static constexpr int levelInZone(int level) { return (level - 1) % kLevelsPerZone + 1; }
    static constexpr int timeLimitOfLevel(int level) { return kTimeLimits[level - 1]; }
    static constexpr int cupsInZone(int zone) { return kZoneRules[zone - 1].cups; }
    static constexpr int maxCupInRowOfZone(int zone) { return kZoneRules[zone - 1].longestRow; }
    static constexpr int imagesOfZone(int zone) { return kZoneRules[zone - 1].images; }

    // The aim table of a zone (1 to 3) and rack pattern id (0 to 4).
    const std::vector<int>& aimTable(int zone, int pattern) const;

    void fill(Profile p);

    bool operator==(const Codes&) const = default;
};
