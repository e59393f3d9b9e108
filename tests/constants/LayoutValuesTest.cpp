// Values in force per profile: the worked examples of the layout, the values
// that follow the real screen height, and the codes and rule tables.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "constants/Constants.h"

namespace {

using Getter = double (*)(const Constants&);
// Expands to two initialisers, the text of the name and a captureless lambda that reads it, so a
// table row needs only the profile, VALUE(...) and the expected number. The argument is pasted
// after "c.", so a path such as aboutBounds.y works as well as a plain member.
#define VALUE(name) #name, [](const Constants& c) -> double { return c.name; }

// The field order matters. Rows are brace-initialised and VALUE supplies name and get together, in
// that order, so moving a field or putting one between those two breaks every row.
struct ValueCase {
    Profile profile;
    const char* name;
    // A plain function pointer, which a lambda converts to only while it captures nothing. Ints
    // are widened to double on return, so one table can hold both whole and fractional values.
    Getter get;
    double expected;
};

// Returns a reference into a table built once, on the first call, and kept until the program ends.
// Callers may therefore hold the reference, and the aim table test can compare addresses of
// members inside it.
const Constants& on(Profile p) {
    // Each profile's named screen size, as the shell would report it.
    static const Constants tables[] = {
        makeConstants(Profile::P1280x752, 1280, 752),
        makeConstants(Profile::P1280x720, 1280, 720),
        makeConstants(Profile::P1280x800, 1280, 800),
        makeConstants(Profile::P960x540, 960, 540),
        makeConstants(Profile::P1024x552, 1024, 552),
        makeConstants(Profile::P800x480, 800, 480),
        makeConstants(Profile::P1920x1080, 1920, 1080),
        makeConstants(Profile::P1024x600, 1024, 600),
    };
    // The enumerator's number is the index and there is no range check. The rows above must stay
    // in the enum's order, and a new profile needs its row here before any test asks for it.
    return tables[static_cast<int>(p)];
}

// The loops over "every profile" run over this list, so a profile left out of it is skipped
// without a failure. Order is free here, because the loops look values up through on() or by the
// profile's own number.
constexpr Profile kAll[] = {Profile::P1280x752,  Profile::P1280x720, Profile::P1280x800,
                            Profile::P960x540,   Profile::P1024x552, Profile::P800x480,
                            Profile::P1920x1080, Profile::P1024x600};

// Takes a half-open range, so end is one past the last row and an empty range checks nothing.
void expectAll(const ValueCase* begin, const ValueCase* end) {
    for (const ValueCase* v = begin; v != end; ++v) {
        // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run lists every
        // wrong value. The comparison allows a few units in the last place, which computed
        // fractions such as 0.45 may need. The name and profile number tell the rows apart, since
        // all of them fail on this same line.
        EXPECT_DOUBLE_EQ(v->get(on(v->profile)), v->expected)
            << v->name << " on profile " << static_cast<int>(v->profile);
    }
}

TEST(LayoutValues, ValuesBuiltFromOthersAndTruncations) {
    // Expected values are written as final numbers, not as formulas, so a mistake in a formula
    // cannot repeat itself here. The fractions catch arithmetic done in ints:
    // ZONE_HALF_DISTANCE_MOVE must be 192.5, where an integer division would leave 192.
    const ValueCase cases[] = {
        // Values built from other values of the same layout (drawer items,
        // the dot row, the card strip's gap, the tutorial label) use that
        // layout's own values, not the reference ones.
        {Profile::P1280x752, VALUE(MAIN_MENU_FACEBOOK_X), 990},
        {Profile::P1280x752, VALUE(MAIN_MENU_FACEBOOK_Y), 90},
        {Profile::P1280x752, VALUE(MAIN_MENU_SHARE_X), 1136},
        {Profile::P1920x1080, VALUE(HALL_OF_FAME_MAIN_IMG_X), -105},
        {Profile::P1920x1080, VALUE(HELP_PAGE_INDICATOR_NORMAL_START_X), 873},
        {Profile::P1920x1080, VALUE(HELP_ENABLE_TUTORIAL_TEXT_X), 160},
        {Profile::P1920x1080, VALUE(HELP_VELMORA_COPYRIGHT_TEXT_X), 1760},
        {Profile::P1024x552, VALUE(HELP_VELMORA_COPYRIGHT_TEXT_X), 962},
        {Profile::P1024x600, VALUE(HELP_VELMORA_COPYRIGHT_TEXT_X), 962},
        {Profile::P800x480, VALUE(HELP_VELMORA_COPYRIGHT_TEXT_X), 745},
        {Profile::P960x540, VALUE(HELP_VELMORA_COPYRIGHT_TEXT_X), 910},
        {Profile::P1280x800, VALUE(HELP_VELMORA_COPYRIGHT_TEXT_X), 1200},
        {Profile::P1024x552, VALUE(HELP_PAGE_INDICATOR_NORMAL_START_X), 432},
        {Profile::P1024x600, VALUE(HELP_PAGE_INDICATOR_NORMAL_START_X), 432},
        {Profile::P800x480, VALUE(HELP_PAGE_INDICATOR_NORMAL_START_X), 330},
        {Profile::P960x540, VALUE(HELP_PAGE_INDICATOR_NORMAL_START_X), 417},
        {Profile::P1280x720, VALUE(HELP_PAGE_INDICATOR_NORMAL_START_X), 547},
        {Profile::P1280x752, VALUE(HALL_OF_FAME_MAIN_IMG_X), -152},
        {Profile::P1280x800, VALUE(HALL_OF_FAME_MAIN_IMG_X), -152},
        // Formulas over values the layout shares with the reference, and
        // fractions that are kept.
        {Profile::P1280x720, VALUE(PLAYER_CUPS_START_Y), 650},
        {Profile::P1280x720, VALUE(ZONE_HALF_DISTANCE_MOVE), 192.5},
        {Profile::P1280x800, VALUE(ZONE_HALF_DISTANCE_MOVE), 192.5},
        {Profile::P1024x552, VALUE(ZONE_HALF_DISTANCE_MOVE), 172.5},
        {Profile::P800x480, VALUE(HEADING_X), 283.5},
        {Profile::P1920x1080, VALUE(CONST_SCROLLING_ITEM_CONTAINER_SPEED), 0.45},
        {Profile::P800x480, VALUE(CONST_SCROLLING_ITEM_CONTAINER_SPEED), 0.5},
        {Profile::P960x540, VALUE(CONST_SCROLLING_ITEM_CONTAINER_SPEED), 0.375},
        {Profile::P1024x600, VALUE(CONST_SCROLLING_ITEM_CONTAINER_SPEED), 0.4},
        {Profile::P1280x752, VALUE(BACK_Y), 70},
        {Profile::P1280x720, VALUE(VELMORA_COPYRIGHT_TEXT_MAIN_MENU_X), 1200},
        {Profile::P1280x720, VALUE(VELMORA_COPYRIGHT_TEXT_MAIN_MENU_Y), 670},
        {Profile::P1280x752, VALUE(VELMORA_COPYRIGHT_TEXT_HOF_Y), 750},
        {Profile::P1024x552, VALUE(HALL_OF_FAME_MAIN_IMG_Y), 172},
        {Profile::P1920x1080, VALUE(LANGUAGE_SEL_BOUNDS_ITEM_POSITION_MAIN_MENU.y), 360},
        {Profile::P1280x720, VALUE(GAMEPLAY_AUTOCLEAR_ICON_X), 1143},
        {Profile::P1280x720, VALUE(GAMEPLAY_TIMEBONUS_INFINITY_STRING_X), 243},
        {Profile::P1280x720, VALUE(GAMEPLAY_AUTOCLEAR_INFINITY_STRING_X), 938},
        {Profile::P1280x752, VALUE(GAMEPLAY_TIMEBONUS_ICON_Y), 50},
        {Profile::P1280x800, VALUE(GAMEPLAY_AUTOCLEAR_ICON_Y), 59},
        {Profile::P1280x720, VALUE(LOADING_CUP_Y), 90},
        {Profile::P1280x720, VALUE(LOADING_LEVEL_TEXT_Y), 680},
        {Profile::P1024x600, VALUE(LOADING_LEVEL_TEXT_Y), 546},
        {Profile::P1280x720, VALUE(STATS_LIST_Y), 346},
        {Profile::P1280x720, VALUE(STATS_TAB_Y), 346},
        {Profile::P1280x720, VALUE(MANAGER_PLAY_BTN_Y), 685},
        {Profile::P1280x800, VALUE(LOSE_IMG_MAX_Y), 38},
        {Profile::P1280x752, VALUE(aboutBounds.y), 224},
        {Profile::P800x480, VALUE(aboutBounds.width), 810},
        {Profile::P1280x752, VALUE(HELP_SCREEN1_BOX_1_BOUND.y), 57},
        {Profile::P1280x800, VALUE(HELP_SCREEN1_BOX_1_BOUND.y), 57},
        {Profile::P1280x720, VALUE(ABOUT_FB_ICON_Y), 557},
    };
    // The bounds come from the array itself, so rows can be added or removed without keeping a
    // count.
    expectAll(std::begin(cases), std::end(cases));
}

TEST(LayoutValues, ReferenceDrawerItemsFollowTheirDrawers) {
    const Constants& c = on(Profile::P1280x720);
    // Bounds serves here as a pair of coordinates, so one comparison covers x and y. The zero
    // width and height only fill the remaining fields on both sides.
    EXPECT_EQ(Bounds(c.MAIN_MENU_SETTING_SPRITE_X, c.MAIN_MENU_SETTING_SPRITE_Y, 0.0, 0.0),
              Bounds(13, 352, 0, 0));
    // Measured from the drawer's corner at 13, 352 checked above, the help item lies 5 to the
    // right and 38 down (18, 390). If the drawer is moved on purpose, the item numbers here have
    // to be worked out again too.
    EXPECT_EQ(c.MAIN_MENU_HELP_X, 18);
    EXPECT_EQ(c.MAIN_MENU_HELP_Y, 390);
    EXPECT_EQ(c.MAIN_MENU_ACHIVMENT_Y, 479);
    EXPECT_EQ(c.MAIN_MENU_ABOUT_X, 121);
    EXPECT_EQ(c.MAIN_MENU_BGSOUND_X, 146);
    EXPECT_EQ(c.MAIN_MENU_SOUND_X, 239);
    EXPECT_EQ(c.MAIN_MENU_SOUND_Y, 607);
    EXPECT_EQ(c.MAIN_MENU_SETTING_X, 15);
    EXPECT_EQ(c.MAIN_MENU_SETTING_Y, 567);
    EXPECT_EQ(c.MAIN_MENU_YOUTUBE_X, 1164);
    EXPECT_EQ(c.MAIN_MENU_YOUTUBE_Y, 213);
}

// The fallback layout scales its listed y positions by the real height /
// 800, truncating where the static is an int; 1024x552 only takes the
// height for its canvas and what is measured from it.
TEST(LayoutValues, FallbackFollowsTheRealHeight) {
    // Same profile as the 800-high table but with another real height, which gives the factor 768
    // / 800 = 0.96 used by the expectations below.
    const Constants at768 = makeConstants(Profile::P1280x800, 1280, 768);
    EXPECT_EQ(at768.MIDLET_HEIGHT, 768);
    EXPECT_DOUBLE_EQ(at768.PER_RATIO_Y, 0.96);
    // 422 x 0.96 = 405.12. This value is a real, so the fraction survives, unlike the int
    // positions further down.
    EXPECT_DOUBLE_EQ(at768.MAIN_MENU_PLAY_Y, 405.12);

    // A height above 800 checks scaling upwards: 1000 / 800 = 1.25, so the play button goes from
    // 422 to 527.5.
    const Constants at1000 = makeConstants(Profile::P1280x800, 1280, 1000);
    EXPECT_DOUBLE_EQ(at1000.MAIN_MENU_PLAY_Y, 527.5);
    EXPECT_EQ(at1000.MAIN_MENU_VELMORA_BTN_Y, 581);
    EXPECT_EQ(at1000.LANG_SEL_SCREEN_ARROW_UP_Y, 175);
    EXPECT_EQ(at1000.LANG_SEL_SCREEN_ARROW_DOWN_Y, 75);
    EXPECT_EQ(at1000.LANG_SEL_SCREEN_CROSS_BTN_Y, 75);
    // This and the next two follow the height by a fixed distance instead of the ratio: 1000 + 48
    // = 1048. They belong to the bottom edge, and multiplying them by 1.25 would move them off it.
    EXPECT_EQ(at1000.USER_HAND_Y, 1048);
    EXPECT_EQ(at1000.SPLASH_CANE_Y, 1048);
    EXPECT_EQ(at1000.PAUSE_BTN_Y, 1048);
    EXPECT_EQ(at1000.BEER_Y, 1085);    // 868 x 1.25
    // The same 868 as in the line above, now times 0.96. Using both heights pins the base value as
    // well as the cut.
    EXPECT_EQ(at768.BEER_Y, 833);      // 833.28 cut
    // A negative value shows which way the cut goes: rounding down would give -75, while
    // conversion to int gives -74.
    EXPECT_EQ(at768.MIN_BEER_Y, -74);  // -74.88 cut toward zero
    // 713.28 in full. It is compared as a real, so cutting it to 713 would fail.
    EXPECT_DOUBLE_EQ(at768.HAND_Y, 743 * 0.96);
    EXPECT_DOUBLE_EQ(at768.VELMORA_COPYRIGHT_TEXT_LOADING_Y, 720);
    // The card strip's top is the same whatever the height.
    EXPECT_DOUBLE_EQ(at768.HALL_OF_FAME_MAIN_IMG_Y, 228);
    EXPECT_DOUBLE_EQ(at1000.HALL_OF_FAME_MAIN_IMG_Y, 228);
    // The widths and the unscaled positions do not move.
    EXPECT_EQ(at1000.CANVAS_WIDTH, 1280);
    // The two heights are compared with each other and not with a literal, so the check is only
    // that height has no influence. The position itself may be retuned without touching this line.
    EXPECT_EQ(at1000.MAIN_MENU_PLAY_X, at768.MAIN_MENU_PLAY_X);
    EXPECT_EQ(at1000.PAUSE_MENU_PLAY_Y, at768.PAUSE_MENU_PLAY_Y);
    EXPECT_EQ(at1000.GAME_MENU_LANGUAGE_SELECTION_Y, 350);

    // With a real height of 800 every scaled position equals its formula.
    const Constants at800 = on(Profile::P1280x800);
    // At 800 the factor is 1, so this is the unscaled 422 from which 405.12 and 527.5 above are
    // derived.
    EXPECT_DOUBLE_EQ(at800.MAIN_MENU_PLAY_Y, 422);
    EXPECT_EQ(at800.HELP_CHECKBOX_Y, 750);
    EXPECT_EQ(at800.HELP_CHECKBOX_TOUCH_Y, 735);
    // The touch area runs from 735 to 780, which makes it 45 high and starts it 15 above the drawn
    // box at 750.
    EXPECT_EQ(at800.HELP_CHECKBOX_TOUCH_Y + at800.HELP_CHECKBOX_TOUCH_H, 780);
    EXPECT_DOUBLE_EQ(at800.TRANSPARENT_Y, 253);

    // The height is 580 and not the profile's own 552, so a value still tied to 552 shows up.
    // HALL_OF_FAME_MAIN_IMG_Y, for example, is 552 / 2 - 104 = 172 in the table test but must be
    // 186 here.
    const Constants short552 = makeConstants(Profile::P1024x552, 1024, 580);
    EXPECT_EQ(short552.MIDLET_HEIGHT, 580);
    EXPECT_DOUBLE_EQ(short552.HALL_OF_FAME_MAIN_IMG_Y, 580 / 2 - 104);
    // 290 + 48 - 14 = 324. The list button and the tab below share this formula and have to move
    // together when the height changes.
    EXPECT_DOUBLE_EQ(short552.STATS_LIST_Y, 580 / 2 + 48 - 14);
    EXPECT_EQ(short552.STATS_TAB_Y, 580 / 2 + 48 - 14);
    // The pause button stays at drawn y 550 whatever the height.
    EXPECT_EQ(short552.PAUSE_BTN_Y - short552.PAUSE_Y - short552.STATUS_BAR_ADJ_Y, 550);
}

// Key codes are single-bit masks. Where two shift counts differ by a multiple of 32 they land on
// the same bit, so the pairs below are equal by design and a mask test cannot tell such keys
// apart.
TEST(Codes, KeyMasksWrapTheirShiftCount) {
    EXPECT_EQ(Constants::keyQ, Constants::keyFIRE);
    EXPECT_EQ(Constants::keyB, Constants::keyUP);
    EXPECT_EQ(Constants::keyT, Constants::keyDOWN);
    EXPECT_EQ(Constants::keyJ, Constants::keyRIGHT);
    EXPECT_EQ(Constants::keyP, Constants::keyNUM0);
    EXPECT_EQ(Constants::keyDial, Constants::keyNUM3);
    // Bit 31 alone, which is the sign bit of a 32-bit int.
    EXPECT_EQ(Constants::keyANY, INT_MIN);
    // Any mask that includes keyANY is negative, so code testing for a pressed key has to compare
    // with != 0; a > 0 test would miss it.
    EXPECT_LT(Constants::keyANY | Constants::keyFIRE, 0);
    // 1 << 10. The three below are 1 << 18, 1 << 21 and 1 << 30, the last being the highest bit
    // that still leaves an int positive.
    EXPECT_EQ(Constants::keyNUM5, 1024);
    EXPECT_EQ(Constants::keyRIGHTSOFT, 262144);
    EXPECT_EQ(Constants::keyMENU, 2097152);
    EXPECT_EQ(Constants::keySELECT, 1073741824);
}

TEST(Codes, ColoursAndTheProfileRed) {
    // The mask drops the top byte, so only red, green and blue are compared. The top byte differs
    // between profiles and is checked in the loop below.
    EXPECT_EQ(on(Profile::P1280x720).COLOR_RED & 0xFFFFFFu, 0xFF0000u);
    EXPECT_EQ(on(Profile::P960x540).COLOR_RED & 0xFFFFFFu, 0x990000u);
    // 0xFF990000 in decimal: the darker red with a full top byte. It does not fit a signed 32-bit
    // int, hence the unsigned literal.
    EXPECT_EQ(on(Profile::P960x540).COLOR_RED, 4288217088u);
    for (Profile p : kAll) {
        const bool wide =
            p == Profile::P1280x752 || p == Profile::P1280x720 || p == Profile::P1280x800;
        // The three 1280-wide profiles carry a red with a zero top byte, the other five one with
        // 0xFF. Giving them all the same form would fail here even though the visible red is
        // unchanged. The shift relies on the colour being unsigned, since a signed value could
        // bring down copies of the sign bit.
        EXPECT_EQ(on(p).COLOR_RED >> 24, wide ? 0u : 0xFFu);
    }
    // As a bitmap fill white is transparent, black opaque.
    EXPECT_EQ(Constants::COLOR_WHITE >> 24, 0u);
    // 0xFF000000: every colour channel is zero and only the top byte is set.
    EXPECT_EQ(Constants::COLOR_BLACK, 4278190080u);
}

TEST(Codes, AimTablesMatchTheRacksOnEveryProfile) {
    // Zones are numbered from 1 and this array from 0, hence cups[zone - 1] below. Patterns are
    // numbered from 0.
    const int cups[] = {Constants::CUPS_IN_LEVEL_1, Constants::CUPS_IN_LEVEL_2,
                        Constants::CUPS_IN_LEVEL_3};
    for (Profile p : kAll) {
        for (int zone = 1; zone <= 3; ++zone) {
            for (int pattern = 0; pattern < Constants::MAX_PATTERNS; ++pattern) {
                // One entry is needed per cup, because the tables are indexed by cup number. A
                // short table would be read past its end, as with table[14] below, the last entry
                // of a zone 3 rack of fifteen.
                EXPECT_EQ(on(p).aimTable(zone, pattern).size(), static_cast<size_t>(cups[zone - 1]))
                    << static_cast<int>(p) << " zone " << zone << " pattern " << pattern;
            }
        }
    }
    // Zone 3, pattern two: cup 14 and cup 3 on the three tunings.
    const Profile tunings[] = {Profile::P1280x720, Profile::P800x480, Profile::P1920x1080};
    // Both arrays follow the order of tunings above, so a tuning added there needs a number in
    // each.
    const int cup14[] = {-125, -45, -125};
    const int cup3[] = {85, 70, 125};
    for (int i = 0; i < 3; ++i) {
        const auto& table = on(tunings[i]).aimTable(3, Constants::PATTERN_TWO);
        // Compares addresses, not contents. It proves that aimTable returns the member itself and
        // not a copy, and that it picks the right member even if two tables happened to hold equal
        // numbers.
        EXPECT_EQ(&table, &on(tunings[i]).AI_LOGIC_RANGE_X_LEVEL_3_2);
        EXPECT_EQ(table[14], cup14[i]);
        EXPECT_EQ(table[3], cup3[i]);
    }
    // The 960 and 1024 sets aim as the 1280 ones.
    EXPECT_EQ(on(Profile::P1024x552).AI_LOGIC_RANGE_X_LEVEL_1_1,
              on(Profile::P1280x800).AI_LOGIC_RANGE_X_LEVEL_1_1);
    // The last entry is one where this profile differs from the 1280 set, which has -16 there, so
    // a profile wrongly given the wide table is caught.
    EXPECT_EQ(on(Profile::P800x480).aimTable(1, 0).back(), -12);
}

// Every entry of the fifteen aim tables on the three tunings: an entry that
// drifts sends the opponent's throw at another cup.
TEST(Codes, AimTablesHoldEveryGivenEntry) {
    struct Row {
        int zone, pattern;
        // Entry i belongs to cup i, so the order inside each list carries meaning: swapping two
        // numbers keeps the size right but changes the aim at two cups.
        std::vector<int> wide, small, large;  // 1280-wide and 960/1024, 800x480, 1920x1080
    };
    const Row rows[] = {
        {1, 0, {0, 5, -5, 12, 0, -16}, {0, 5, -5, 12, 0, -12}, {0, 11, -11, 22, 0, -22}},
        {1, 1, {12, 0, -26, 12, 0, -12}, {12, 0, -12, 12, 0, -12}, {12, 0, -12, 25, 10, -12}},
        {1, 2, {0, 12, -20, 12, -20, -1}, {0, 12, -12, 12, -12, -1}, {0, 20, -20, 30, -20, -1}},
        {1, 3, {10, 0, -16, 8, -8, 0}, {10, 0, -10, 8, -8, 0}, {20, 0, -32, 16, -16, 0}},
        {1, 4, {0, -12, 12, -5, 0, -12}, {0, -12, 12, -5, 0, -12}, {10, -12, 12, -5, 12, -12}},
        {2,
         0,
         {0, 5, -5, 9, 0, -16, 22, 14, -5, -40},
         {0, 5, -5, 9, 0, -9, 16, 14, 0, -16},
         {0, 15, -5, 19, 0, -16, 40, 14, -5, -40}},
        {2,
         1,
         {25, 0, -24, 22, 5, -6, -40, 14, -3, -22},
         {25, 0, -24, 16, 5, 0, -16, 14, -3, -14},
         {25, 0, -24, 45, 5, -6, -40, 24, -3, -22}},
        {2,
         2,
         {9, -4, 25, -4, -29, 14, -7, 25, -1, -25},
         {9, 0, 25, -4, -24, 14, 0, 25, -1, -25},
         {9, -4, 25, -4, -29, 14, -7, 25, -1, -25}},
        {2,
         3,
         {22, 16, -7, -45, 18, -1, -18, 12, -12, -1},
         {22, 16, -1, -16, 18, -1, -18, 12, -12, -1},
         {40, 16, -7, -45, 18, -1, -18, 12, -12, -1}},
        {2,
         4,
         {9, 0, -30, 20, -4, 4, -4, 9, 0, -25},
         {9, 0, -9, 4, -4, 4, -4, 9, 0, -9},
         {20, 0, -30, 20, -4, 14, -4, 19, 0, -25}},
        {3,
         0,
         {0, 4, -4, 28, -5, -24, 25, 4, -7, -38, 45, 14, 0, -24, -70},
         {0, 4, -4, 28, 0, -24, 15, 4, 0, -18, 26, 14, 0, -14, -26},
         {0, 10, -4, 28, 0, -24, 50, 35, -7, -38, 75, 50, 0, -24, -70}},
        {3,
         1,
         {45, -6, -125, 85, 15, -65, 45, -26, -115, 85, 15, -35, 45, -6, -125},
         {45, -6, -45, 70, 15, -15, 45, -6, -45, 70, 15, -15, 45, -6, -45},
         {45, -6, -125, 125, 15, -65, 45, -15, -115, 125, 15, -35, 45, -6, -125}},
        {3,
         2,
         {9, 0, -19, 30, -50, 55, 29, 4, -24, -85, 25, -38, 14, -2, -34},
         {9, 0, -9, 30, -20, 32, 29, 4, -24, -32, 15, -18, 14, -2, -14},
         {19, 0, -19, 50, -50, 70, 29, 4, -24, -85, 45, -38, 25, -2, -25}},
    };
    for (const Row& r : rows) {
        // Adds the zone and pattern to any failure inside this pass of the loop. The messages
        // below carry at most the profile number, which alone would not point to a row.
        SCOPED_TRACE("zone " + std::to_string(r.zone) + " pattern " + std::to_string(r.pattern));
        // These six profiles share one tuning. If one of them gets numbers of its own, it has to
        // leave this list and Row needs a further column.
        for (Profile p : {Profile::P1280x752, Profile::P1280x720, Profile::P1280x800,
                          Profile::P960x540, Profile::P1024x552, Profile::P1024x600})
            EXPECT_EQ(on(p).aimTable(r.zone, r.pattern), r.wide) << static_cast<int>(p);
        EXPECT_EQ(on(Profile::P800x480).aimTable(r.zone, r.pattern), r.small);
        EXPECT_EQ(on(Profile::P1920x1080).aimTable(r.zone, r.pattern), r.large);
    }
}

// The meter steps and full fills the tuning tables imply.
TEST(TableTuning, MeterStepsAndFullFill) {
    // The steps are the meter width divided by 6, 10 and 15 cups, and fullFill is the width times
    // TOXICITY_INC_PERCENT, all cut to whole numbers.
    struct Meter {
        Profile p;
        int step6, step10, step15, fullFill;
    };
    // Cutting makes the sum of the steps depend on the rack: with the 1280 numbers six steps reach
    // 6 x 54 = 324, but fifteen reach only 15 x 21 = 315. On 1920x1080 both come to 750.
    const Meter meters[] = {
        {Profile::P1280x752, 54, 32, 21, 94},    {Profile::P1280x720, 54, 32, 21, 94},
        {Profile::P1280x800, 54, 32, 21, 94},    {Profile::P960x540, 53, 32, 21, 64},
        {Profile::P1024x552, 53, 32, 21, 80},    {Profile::P800x480, 91, 55, 36, 56},
        {Profile::P1920x1080, 125, 75, 50, 123}, {Profile::P1024x600, 53, 32, 21, 80},
    };
    for (const auto& m : meters) {
        const Constants& c = on(m.p);
        // The cast comes after the division, so just the final result is cut.
        EXPECT_EQ(static_cast<int>(c.TOXICITY_METER_WIDTH / Constants::CUPS_IN_LEVEL_1), m.step6);
        EXPECT_EQ(static_cast<int>(c.TOXICITY_METER_WIDTH / Constants::CUPS_IN_LEVEL_2), m.step10);
        EXPECT_EQ(static_cast<int>(c.TOXICITY_METER_WIDTH / Constants::CUPS_IN_LEVEL_3), m.step15);
        EXPECT_EQ(static_cast<int>(c.TOXICITY_METER_WIDTH * c.TOXICITY_INC_PERCENT), m.fullFill);
    }
}

// What the drawing shift implies on every profile: elements meant to stand
// on the real bottom edge do, the seconds box keeps its drawn offset from
// the watch, the intro box's drawn path does not depend on the status bar.
TEST(LayoutValues, DrawnPlacesAgreeAcrossTheShift) {
    for (Profile p : kAll) {
        SCOPED_TRACE(static_cast<int>(p));
        const Constants& c = on(p);
        // Stored y values of shifted elements include this amount, so subtracting it gives the row
        // where they are drawn.
        const double s = c.STATUS_BAR_ADJ_Y;
        EXPECT_EQ(c.USER_HAND_Y - s, c.MIDLET_HEIGHT);
        EXPECT_EQ(c.SPLASH_CANE_Y - s, c.MIDLET_HEIGHT);
        // The offset PAUSE_Y is taken off as well as the shift. For 1024x552 this gives 550, the
        // same row the fallback test expects at a height of 580, so there the agreement with
        // MIDLET_HEIGHT - 2 holds only at the profile's named height.
        EXPECT_EQ(c.PAUSE_BTN_Y - c.PAUSE_Y - s, c.MIDLET_HEIGHT - 2);
        EXPECT_EQ(c.PAUSE_X, 2);
        // The small-picture strip rests at or below the bottom edge, and the
        // pull tab's stop line lies above its rest line.
        EXPECT_GE(c.HOF_LARGE_SCREEN_ARROW_Y + c.HOF_ARROW_PADDING_Y - s, c.MIDLET_HEIGHT);
        // y grows downwards, so the smaller number is the higher line.
        EXPECT_LT(c.HOF_LARGE_SCREEN_ARROW_MOVING_MAX_Y, c.HOF_LARGE_SCREEN_ARROW_Y);
        // The result row reads left to right as the match places it.
        EXPECT_LT(c.STATS_LEFT_TAB_X, c.STATS_LIST_X);
        // Each neighbour is compared with the next, so the five checks' order holds across the
        // whole row and a failure names the pair that is out of place.
        EXPECT_LT(c.STATS_LIST_X, c.STATS_REPLAY_X);
        EXPECT_LT(c.STATS_REPLAY_X, c.STATS_NEXT_X);
        EXPECT_LT(c.STATS_NEXT_X, c.STATS_RIGHT_TAB_X);
        EXPECT_EQ(c.STATS_LIST_Y, c.STATS_REPLAY_Y);
        EXPECT_EQ(c.STATS_NEXT_Y, c.STATS_REPLAY_Y);
        // Zone tabs rest on slots 2 to 4, slots 0 and 1 off the left edge.
        ASSERT_EQ(c.ZONE_TAB_X.size(), 5u);
        // The ASSERT above ends the test when the size is wrong, so the indexing from here on
        // stays inside the vector.
        EXPECT_EQ(c.ZONE_TAB_X[2], c.START_ZONE_X);
        EXPECT_LT(c.ZONE_TAB_X[1], 0);
        EXPECT_EQ(c.ZONE_TAB_X[4] - c.ZONE_TAB_X[3], c.START_ZONE_X_PADDING);
        EXPECT_EQ(c.HELP_PAGE_INDICATOR_HIGHLIGHTER_X.size(), 4u);
        // The last highlight must fall on the fourth dot, three paddings after the first. The
        // highlight positions are stored apart from the dot row, so changing the start or the
        // padding alone would leave the highlight beside its dot.
        EXPECT_EQ(
            c.HELP_PAGE_INDICATOR_HIGHLIGHTER_X[3],
            c.HELP_PAGE_INDICATOR_NORMAL_START_X + 3 * c.HELP_PAGE_INDICATOR_NORMAL_X_PADDING);
        // The score line's baseline leaves room for the text above it.
        EXPECT_GE(c.AI_CHARATER_MARGIN_Y_LEVEL_1 - c.TITLE_SCORE_PADDING - s,
                  c.COMBO_MSG_FONT_SIZE);
        // No quit question uses offset 0, which means the default placement.
        EXPECT_NE(c.QUIT_TO_MENU_TEXT_1_Y, 0);
        EXPECT_NE(c.QUIT_TO_MENU_TEXT_2_Y, 0);
        EXPECT_NE(c.QUIT_TO_MENU_TEXT_3_Y, 0);
    }
    // Both arrays are indexed by the profile's number, so they need the same order as the tables
    // in on(). Index 3, for example, is 960x540 with 20 and -287.
    const int secondsBelowWatch[] = {34, 34, 34, 20, 27, 23, 48, 27};
    const int introBoxDrawnStart[] = {-380, -380, -380, -287, -287, -240, -562, -287};
    for (Profile p : kAll) {
        const Constants& c = on(p);
        const int i = static_cast<int>(p);
        // The shift is added here and subtracted in the next check: this value is a distance from
        // the watch with the shift already taken off, while the intro box has a position with the
        // shift included.
        EXPECT_EQ(c.TIMER_TXT_PADDING_Y + c.STATUS_BAR_ADJ_Y, secondsBelowWatch[i]) << i;
        EXPECT_EQ(c.MANAGER_SCREEN_PLAYER_INTRO_BOX_Y - c.STATUS_BAR_ADJ_Y, introBoxDrawnStart[i])
            << i;
    }
}

}  // namespace

namespace {

// The constructor is a template with separate types for x and y, so a row can mix an int, a real
// or a literal 0. The explicit casts avoid the narrowing error that plain brace initialisation
// would give for an int variable.
struct Point {
    // Positions come as ints or reals.
    template <class X, class Y>
    Point(const char* n, X px, Y py)
        : name(n), x(static_cast<double>(px)), y(static_cast<double>(py)) {}
    const char* name;
    double x;
    double y;
};

// Every placed element lies on the canvas bitmap of its profile: x across
// the design width, a shifted element's y within the visible design rows
// (below the status bar), an unshifted box's top within the bitmap.
TEST(LayoutValues, PlacedElementsLieOnTheCanvas) {
    for (Profile p : kAll) {
        SCOPED_TRACE(static_cast<int>(p));
        const Constants& c = on(p);
        const double s = c.STATUS_BAR_ADJ_Y;
        // The first row stands at START_ACHIVMENT_Y, so five paddings lead to the sixth.
        const double lastRow = c.START_ACHIVMENT_Y + 5 * c.ACHIVMENT_Y_PADDING;
        const Point shifted[] = {
            {"play", c.MAIN_MENU_PLAY_X, c.MAIN_MENU_PLAY_Y},
            {"more games", c.MAIN_MENU_MOREGAME_X, c.MAIN_MENU_MOREGAME_Y},
            {"settings drawer", c.MAIN_MENU_SETTING_SPRITE_X, c.MAIN_MENU_SETTING_SPRITE_Y},
            {"settings tab", c.MAIN_MENU_SETTING_X, c.MAIN_MENU_SETTING_Y},
            {"help item", c.MAIN_MENU_HELP_X, c.MAIN_MENU_HELP_Y},
            {"effects item", c.MAIN_MENU_SOUND_X, c.MAIN_MENU_SOUND_Y},
            {"share drawer", c.MAIN_MENU_SHARE_SPRITE_X, c.MAIN_MENU_SHARE_SPRITE_Y},
            {"share tab", c.MAIN_MENU_SHARE_X, c.MAIN_MENU_SHARE_Y},
            {"video item", c.MAIN_MENU_YOUTUBE_X, c.MAIN_MENU_YOUTUBE_Y},
            {"brand logo", c.MAIN_MENU_VELMORA_LOGO_BTN_X, c.MAIN_MENU_VELMORA_LOGO_BTN_Y},
            {"language button", c.GAME_MENU_LANGUAGE_SELECTION_X, c.GAME_MENU_LANGUAGE_SELECTION_Y},
            {"hall of fame button", c.MAIN_MENU_VELMORA_BTN_X, c.MAIN_MENU_VELMORA_BTN_Y},
            {"menu notice", c.VELMORA_COPYRIGHT_TEXT_MAIN_MENU_X,
             c.VELMORA_COPYRIGHT_TEXT_MAIN_MENU_Y},
            {"resume", c.PAUSE_MENU_PLAY_X, c.PAUSE_MENU_PLAY_Y},
            {"pause music", c.PAUSE_MENU_BGSOUND_X, c.PAUSE_MENU_BGSOUND_Y},
            {"back", c.BACK_X, c.BACK_Y},
            {"heading", c.HEADING_X, c.HEADING_Y},
            {"panel", 0, c.TRANSPARENT_Y},
            {"title", c.HEADING_HELP_TEXT_X, c.HEADING_HELP_TEXT_Y},
            {"watch", c.TIMER_X, c.TIMER_Y},
            {"power bar", c.VELOCITY_BAR_X, c.VELOCITY_BAR_Y},
            {"direction bar", c.DIRECTION_BAR_X, c.DIRECTION_BAR_Y},
            {"meters", c.TOXICITY_BAR_X, c.TOXICITY_BAR_Y},
            {"time bonus", c.GAMEPLAY_TIMEBONUS_ICON_X, c.GAMEPLAY_TIMEBONUS_ICON_Y},
            {"auto-clear", c.GAMEPLAY_AUTOCLEAR_ICON_X, c.GAMEPLAY_AUTOCLEAR_ICON_Y},
            {"player ball", c.PLAYER_BALL_X, c.PLAYER_BALL_Y},
            {"opponent ball", c.AI_BALL_X, c.AI_BALL_Y},
            {"player cups", c.PLYAER_HAND_START_X, c.PLAYER_CUPS_START_Y},
            {"opponent cups", c.CURSOR_X, c.AI_CUPS_START_Y},
            {"combo", c.CANVAS_HALF_WIDTH, c.CANVAS_HEIGHT - c.COMBO_MSG_PADDING_Y},
            {"loading cup", c.LOADING_CUP_X, c.LOADING_CUP_Y},
            {"loading line", c.LOADING_LEVEL_TEXT_X, c.LOADING_LEVEL_TEXT_Y},
            {"hand hint", c.HAND_X, c.HAND_Y},
            {"play tab", c.CANVAS_WIDTH, c.MANAGER_PLAY_BTN_Y},
            {"tap hand", c.GAME_TUTORIAL_TAP_HAND_X, c.GAME_TUTORIAL_TAP_HAND_Y},
            {"do not show", c.TUTORIAL_DO_NOT_SHOW_X, c.CANVAS_HEIGHT - c.TUTORIAL_DO_NOT_SHOW_Y},
            {"tutorial tick", c.GAME_TUTORIAL_ARROW_X, c.GAME_TUTORIAL_ARROW_Y},
            {"tutorial tick box", c.GAME_TUTORIAL_ARROW_BOX_X, c.GAME_TUTORIAL_ARROW_BOX_Y},
            {"result buttons", c.STATS_NEXT_X, c.STATS_LIST_Y},
            {"result rows", c.STATS_SCORE_X, c.STATS_SCORE_TEXT_Y + 3 * c.STATS_TEXT_PADDING_Y},
            {"help dots", c.HELP_PAGE_INDICATOR_HIGHLIGHTER_X[3], c.HELP_PAGE_INDICATOR_NORMAL_Y},
            {"check box", c.HELP_CHECKBOX_X, c.HELP_CHECKBOX_Y},
            {"tutorial label", c.HELP_ENABLE_TUTORIAL_TEXT_X, c.HELP_ENABLE_TUTORIAL_TEXT_Y},
            {"help notice", c.HELP_VELMORA_COPYRIGHT_TEXT_X, c.HELP_ENABLE_TUTORIAL_TEXT_Y},
            {"like us", c.ABOUT_FB_ICON_X, c.ABOUT_FB_ICON_Y},
            {"statistics rows", c.START_ACHIVMENT_WIDTH, lastRow},
            {"zone tabs", c.ZONE_TAB_X[4], c.START_ZONE_Y},
            {"bonus button", c.HALL_OF_FAME_BONUS_BUTTON_X, c.HALL_OF_FAME_BONUS_BUTTON_Y},
            {"gallery heading", c.HEADING_HALL_OF_FAME_TEXT_X, c.HEADING_HALL_OF_FAME_TEXT_Y},
            {"gallery notice", c.VELMORA_COPYRIGHT_TEXT_HOF_X, c.VELMORA_COPYRIGHT_TEXT_HOF_Y},
            {"strip arrows", c.SCROLLER_ARROW_X, c.SCROLLER_ARROW_Y},
            {"marks", 0, c.HOF_MAIN_IMG_QUIB_Y},
            {"welcome title", c.HOF_WELCOME_TITLE_X, c.HOF_WELCOME_TITLE_Y},
            {"welcome label", c.HOF_WELCOME_DO_NOT_SHOW_X, c.HOF_WELCOME_DO_NOT_SHOW_Y},
            {"welcome prompt", c.HOF_WELCOME_TAP_TO_CONT_X, c.HOF_WELCOME_DO_NOT_SHOW_Y},
            {"welcome tick", c.HOF_WELCOME_ARROW_X, c.HOF_WELCOME_ARROW_Y},
            {"language band", 0, c.LANGUAGE_SEL_BOUNDS_ITEM_END_POSITION},
        };
        for (const auto& e : shifted) {
            EXPECT_GE(e.x, 0) << e.name;
            // The limit is inclusive on purpose: the play tab is listed at x = CANVAS_WIDTH,
            // exactly on the right edge.
            EXPECT_LE(e.x, c.CANVAS_WIDTH) << e.name;
            // The allowed rows start at the shift, not at 0. With a shift of 48 and a height of
            // 800 they run from 48 to 848.
            EXPECT_GE(e.y, s) << e.name;
            EXPECT_LE(e.y, s + c.MIDLET_HEIGHT) << e.name;
        }
        const Bounds boxes[] = {
            c.LOADING_SCREEN_TEXT_BOX_BOUND,
            c.MANAGER_SCREEN_STRIP_BOUND,
            c.GAME_TUTORIAL_SCREEN1_BOX1_BOUND,
            c.GAME_TUTORIAL_SCREEN3_BOX3_BOUND,
            c.STATS_SCREEN_TEXT_BOX_BOUND,
            c.STATS_SCREEN_RIGHT_BTN_TEXT_BOUND,
            c.aboutBounds,
            c.HOF_WELCOME_TEXT_BOUND,
            c.LANGUAGE_SEL_BOUNDS_ITEM_POSITION_MAIN_MENU,
        };
        for (const Bounds& b : boxes) {
            EXPECT_GE(b.x, 0) << b.x << "," << b.y;
            // The allowance of 10 lets a box overhang the right edge slightly. aboutBounds needs
            // it on 800x480, where its width is 810.
            EXPECT_LE(b.x + b.width, c.CANVAS_WIDTH + 10) << b.x << "," << b.y;
            EXPECT_GE(b.y, 0) << b.x << "," << b.y;
            // Only the top has to be on the screen; the height of the box is not looked at. The
            // limit is strict, because a box starting at the height itself would lie wholly below.
            // Boxes carry no name, so the message prints the corner instead.
            EXPECT_LT(b.y, c.MIDLET_HEIGHT) << b.x << "," << b.y;
        }
    }
}

}  // namespace

namespace {

TEST(Codes, LevelRules) {
    struct Level {
        // place counts from 1 within a zone and starts again in the next, so BAR_LEVEL_ONE is zone
        // 2, place 1.
        int id, zone, place, seconds;
    };
    // Every level: a clock that runs a few seconds long or short changes
    // which throws win it.
    const Level levels[] = {
        {Constants::CASINO_LEVEL_ONE, 1, 1, 70},
        {Constants::CASINO_LEVEL_TWO, 1, 2, 70},
        {Constants::CASINO_LEVEL_THREE, 1, 3, 65},
        {Constants::CASINO_LEVEL_FOUR, 1, 4, 60},
        {Constants::CASINO_LEVEL_FIVE, 1, 5, 50},
        {Constants::BAR_LEVEL_ONE, 2, 1, 90},
        {Constants::BAR_LEVEL_TWO, 2, 2, 85},
        {Constants::BAR_LEVEL_THREE, 2, 3, 70},
        {Constants::BAR_LEVEL_FOUR, 2, 4, 65},
        {Constants::BAR_LEVEL_FIVE, 2, 5, 60},
        {Constants::BACK_STREET_LEVEL_ONE, 3, 1, 130},
        {Constants::BACK_STREET_LEVEL_TWO, 3, 2, 115},
        {Constants::BACK_STREET_LEVEL_THREE, 3, 3, 100},
        {Constants::BACK_STREET_LEVEL_FOUR, 3, 4, 94},
        {Constants::BACK_STREET_LEVEL_FIVE, 3, 5, 93},
    };
    // Checks the three lookups separately for every id, so a level sorted into the wrong zone is
    // told apart from one with a wrong clock.
    for (const auto& l : levels) {
        EXPECT_EQ(Constants::zoneOfLevel(l.id), l.zone) << l.id;
        EXPECT_EQ(Constants::levelInZone(l.id), l.place) << l.id;
        EXPECT_EQ(Constants::timeLimitOfLevel(l.id), l.seconds) << l.id;
    }
    EXPECT_EQ(Constants::cupsInZone(3), 15);
    EXPECT_EQ(Constants::maxCupInRowOfZone(2), 4);
    // Ties the per-zone image counts to the overall total. Changing the count of one zone means
    // changing the total as well; moving an image between zones leaves the sum as it is and is not
    // noticed here.
    EXPECT_EQ(Constants::imagesOfZone(1) + Constants::imagesOfZone(2) + Constants::imagesOfZone(3),
              Constants::HALL_OF_FAME_TOTAL_VELMORA_SMALL_ICONS);
}

}  // namespace
