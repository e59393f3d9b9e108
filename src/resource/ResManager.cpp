#include "resource/ResManager.h"

#include <iostream>
#include <utility>

#include "platform/Platform.h"

namespace {

// The general pictures in id order; an empty name is a reserved slot. A file
// named under several ids is decoded once per id, so each id owns its picture.
constexpr std::array<std::string_view, ResManager::GENERAL_IMAGE_COUNT> imageArr = {
    "dorvane_splash.png",            // 0 IMAGE_DORVANE_SPLASH
    "up_arrow.png",                  // 1 IMAGE_ARROW_UP
    "down_arrow.png",                // 2 IMAGE_ARROW_DOWN
    "bg_menu_options.png",           // 3 IMAGE_BG_MENU_OPTIONS
    "bg_menu.jpg",                   // 4 IMAGE_BG_MENU
    "bg_level1.jpg",                 // 5 IMAGE_BG_LEVEL1
    "bg_level2.jpg",                 // 6 IMAGE_BG_LEVEL2
    "bg_level3.jpg",                 // 7 IMAGE_BG_LEVEL3
    "blue_cup.png",                  // 8 IMAGE_BLUE_CUP
    "red_cup.png",                   // 9 IMAGE_RED_CUP
    "user_hand.png",                 // 10 USER_HAND_IMAGE
    "user_drink.png",                // 11 USER_DRINK_IMAGE
    "ai_level1.png",                 // 12 AI_CHARACTER_LEVEL_1
    "ai_level2.png",                 // 13 AI_CHARACTER_LEVEL_2
    "ai_level3.png",                 // 14 AI_CHARACTER_LEVEL_3
    "one_more_shot.png",             // 15 POWER_ONE_SHOT_IMAGE
    "sober_shot.png",                // 16 POWER_SOBER_SHOT_IMAGE
    "spiked_up.png",                 // 17 POWER_SPIKED_UP_IMAGE
    "pause.png",                     // 18 IMAGE_PAUSE
    "watch.png",                     // 19 TIMER_IMAGE
    "ball.png",                      // 20 IMAGE_BALL
    "manager_bg.jpg",                // 21 IMAGE_MANAGER_BG_ONE
    "loading_cup_sprite.png",        // 22 IMAGE_LOADING_CUP
    "manager_bg_two.jpg",            // 23 IMAGE_MANAGER_BG_TWO
    "manager_bg_three.jpg",          // 24 IMAGE_MANAGER_BG_THREE
    "lose.png",                      // 25 IMAGE_LOSE
    "time_up_sprite.png",            // 26 IMAGE_TIMES_UP_SPRITE
    "game_over_sprite.png",          // 27 IMAGE_GAME_OVER_SPRITE
    "direction_bar.png",             // 28 IMAGE_DIRECTION_BAR
    "fill_direction_bar.png",        // 29 IMAGE_FILL_DIRECTION_BAR
    "velocity_bar.png",              // 30 IMAGE_VELOCITY_BAR
    "fill_velocity_bar.png",         // 31 IMAGE_FILL_VELOCITY_BAR
    "your_turn.png",                 // 32 IMAGE_YOUR_TURN
    "ai_turn.png",                   // 33 IMAGE_AI_TURN
    "msg_up_arrow_1.png",            // 34 IMAGE_MANAGER_ARROW_UP
    "msg_down_arrow_1.png",          // 35 IMAGE_MANAGER_ARROW_DOWN
    "play_tab.png",                  // 36 MAIN_MENU_PLAY
    "help.png",                      // 37 MAIN_MENU_HELP
    "about.png",                     // 38 MAIN_MENU_ABOUT
    "",                              // 39 RESERVED_39
    "achivment.png",                 // 40 MAIN_MENU_ACHIVMENT
    "sound.png",                     // 41 MAIN_MENU_SOUND
    "bg_menu.jpg",                   // 42 MAIN_MENU_BACKGROUND
    "facebook.png",                  // 43 MAIN_MENU_FACEBOOK
    "beer.png",                      // 44 IMAGE_BEER_ANIMATION
    "splash_sprite.png",             // 45 IMAGE_CANE_ANIMATION
    "pause_menu_play.png",           // 46 PAUSE_MENU_PLAY
    "pause_menu_sound.png",          // 47 PAUSE_MENU_SOUND
    "pause_menu_list.png",           // 48 PAUSE_MENU_LIST
    "stats.png",                     // 49 STATS_SCREEN
    "stats_next.png",                // 50 STATS_NEXT
    "stats_list.png",                // 51 STATS_LIST
    "manager_play_tab.png",          // 52 MANAGER_PLAY_TAB
    "black_windows.png",             // 53 TRANSPARENT_BACKGROUND
    "back_button.png",               // 54 BACK_BUTTON
    "bubbles.png",                   // 55 BUBBLE_HEADING
    "level_1.png",                   // 56 LEVEL_SELECTION_TAB_1
    "level_2.png",                   // 57 LEVEL_SELECTION_TAB_2
    "level_3.png",                   // 58 LEVEL_SELECTION_TAB_3
    "hand_sprite.png",               // 59 HAND
    "bgsound.png",                   // 60 MAIN_MENU_BGSOUND
    "pause_menu_bgsound.png",        // 61 PAUSE_MENU_BGSOUND
    "popup_bg.png",                  // 62 POP_UP_BG
    "right_tab.png",                 // 63 RIGHT_BUTTON
    "no_soft_key.png",               // 64 CANCEL_BUTTON
    "no_soft_key.png",               // 65 ADD_PAGE
    "lose_menu_button.png",          // 66 LOSE_LIST_BUTTON
    "lose_replay_button.png",        // 67 LOSE_REPLAY_BUTTON
    "replay_button.png",             // 68 PAUSE_MENU_REPLAY
    "bert_turn.png",                 // 69 AI_TURN_ONE
    "perry_turn.png",                // 70 AI_TURN_TWO
    "earl_turn.png",                 // 71 AI_TURN_THREE
    "low_level_pop_up_box.png",      // 72 lOW_LEVEL_POP_UP_SCREEN
    "no_soft_key.png",               // 73 NO_BUTTON_POPUP
    "more_game.png",                 // 74 MAIN_MENU_MORE_GAME
    "",                              // 75 RESERVED_75
    "",                              // 76 RESERVED_76
    "",                              // 77 RESERVED_77
    "",                              // 78 RESERVED_78
    "",                              // 79 RESERVED_79
    "ai_level_1.png",                // 80 USER_TEXICITY_CHARACTER_FIRST
    "fill.png",                      // 81 USER_TEXICITY_FILL
    "character_ai.png",              // 82 AI_TOXICITY_CHARACTER
    "ai_level_2.png",                // 83 USER_TEXICITY_CHARACTER_SECOND
    "ai_level_3.png",                // 84 USER_TEXICITY_CHARACTER_THIRD
    "bonusglass.png",                // 85 IN_GAME_BONUS_CUP
    "",                              // 86 RESERVED_86
    "popupAutoClear.png",            // 87 POPUP_AUTOCLR_IMG
    "arrow.png",                     // 88 VM_LARGE_SCREEN_ARROW
    "",                              // 89 RESERVED_89
    "headerStrip.png",               // 90 VELMORA_HEADER_STRIP
    "hofWelcomeBg.jpg",              // 91 HALL_OF_FAME_WELCOME_IMAGE
    "hofWelcomeArrow.png",           // 92 HALL_OF_FAME_WELCOME_ARROW
    "fill_red.png",                  // 93 IMAGE_RED_FILL
    "right_arrow.png",               // 94 LARGE_IMAGE_RIGHT_ARROW
    "left_arrow.png",                // 95 LARGE_IMAGE_LEFT_ARROW
    "",                              // 96 RESERVED_96
    "game_tutorial_bg.jpg",          // 97 GAME_TUTORIAL_BG
    "modelIcon.png",                 // 98 POPUP_MODEL_IMG
    "help_tuts_1.jpg",               // 99 HELP_SCREEN_TUTORIAL_FIRST
    "help_tuts_2.jpg",               // 100 HELP_SCREEN_TUTORIAL_SECOND
    "help_tuts_3.jpg",               // 101 HELP_SCREEN_TUTORIAL_THIRD
    "help_tuts_4.jpg",               // 102 HELP_SCREEN_TUTORIAL_FOURTH
    "helpRightArrow.png",            // 103 HELP_SCREEN_RIGHT_ARROW
    "helpLeftArrow.png",             // 104 HELP_SCREEN_LEFT_ARROW
    "velmoraQuibLogo.png",           // 105 MAIN_MENU_VELMORA_LOGO_BTN
    "vlmLogoIntroImg1.png",          // 106 MAIN_MENU_VLM_LOGO_INTRO_IMG1
    "vlmLogoIntroImg2.png",          // 107 MAIN_MENU_VLM_LOGO_INTRO_IMG2
    "quittomenu_screen1.png",        // 108 QUIT_TO_MENU_POPUP_SCREEN_1
    "quittomenu_screen2.png",        // 109 QUIT_TO_MENU_POPUP_SCREEN_2
    "quittomenu_screen3.png",        // 110 QUIT_TO_MENU_POPUP_SCREEN_3
    "helpIndicatorNormal.png",       // 111 HELP_PAGE_INDICATOR_NORMAL
    "helpIndicatorHighlight.png",    // 112 HELP_PAGE_INDICATOR_HIGHLIGHTER
    "intro_1.png",                   // 113 GAME_TUTORIAL_IMG_1
    "intro_2.png",                   // 114 GAME_TUTORIAL_IMG_2
    "intro_3.png",                   // 115 GAME_TUTORIAL_IMG_3
    "tap_hand.png",                  // 116 TAP_HAND
    "right_tab_big.png",             // 117 RIGHT_POPUP_BTN_BIG
    "no_soft_key_big.png",           // 118 WRONG_POPUP_BTN_BIG
    "watch_golden.png",              // 119 TIMER_IMAGE_GOLDEN
    "manager_playerIntro1.png",      // 120 MANAGER_PLAYER_INTRO_BOX_ONE
    "manager_playerIntro2.png",      // 121 MANAGER_PLAYER_INTRO_BOX_TWO
    "manager_playerIntro3.png",      // 122 MANAGER_PLAYER_INTRO_BOX_THREE
    "manager_text_strip_1.png",      // 123 MANAGER_TEXT_STRIP_ONE
    "manager_text_strip_2.png",      // 124 MANAGER_TEXT_STRIP_TWO
    "manager_text_strip_3.png",      // 125 MANAGER_TEXT_STRIP_THREE
    "manager_text_strip_final.png",  // 126 MANAGER_TEXT_STRIP_FINAL
    "loading_strip.png",             // 127 LOADING_TEXT_STRIP
    "stats_1.png",                   // 128 STATS_TEXT_LEVEL_ONE
    "stats_2.png",                   // 129 STATS_TEXT_LEVEL_TWO
    "stats_3.png",                   // 130 STATS_TEXT_LEVEL_THREE
    "stats_4.png",                   // 131 STATS_TEXT_LEVEL_FOUR
    "stats_5.png",                   // 132 STATS_TEXT_LEVEL_FIVE
    "stats_left_tab.png",            // 133 STATS_LEFT_TAB
    "stats_right_tab.png",           // 134 STATS_RIGHT_TAB
    "stats_replay.png",              // 135 STATS_REPLAY_BTN
    "hof_clipped_bg.png",            // 136 HOF_CLIPPED_BG
    "checkbox.png",                  // 137 CHECK_BOX
    "stats_final.png",               // 138 STATS_TEXT_FINAL
    "Loading_Text_1.png",            // 139 LOADING_STRIP_TEXT_ONE
    "Loading_Text_2.png",            // 140 LOADING_STRIP_TEXT_TWO
    "Loading_Text_3.png",            // 141 LOADING_STRIP_TEXT_THREE
    "Loading_Text_4.png",            // 142 LOADING_STRIP_TEXT_FOUR
    "Loading_Text_5.png",            // 143 LOADING_STRIP_TEXT_FIVE
    "stats_blank_tab.png",           // 144 STATS_BLANK_TAB
    "setting_tab.png",               // 145 MAIN_MENU_SETTING
    "share_tab.png",                 // 146 MAIN_MENU_SHARE
    "setting_items_sprite.png",      // 147 MAIN_MENU_SETTING_ITEM_SPRITE
    "share_items_sprite.png",        // 148 MAIN_MENU_SHARE_ITEM_SPRITE
    "rate_us.png",                   // 149 MAIN_MENU_RATE_US
    "you_tube.png",                  // 150 MAIN_MENU_YOUTUBE
    "",                              // 151 RESERVED_151
    "language_tab.png",              // 152 MAIN_MENU_LANGUAGE_TAB
    "language_button.png",           // 153 LANG_SEL_LANGUAGE_BUTTON
    "language_popup_lower.png",      // 154 LANG_SEL_LANGUAGE_LOWERPOPUP
    "language_popup_upper.png",      // 155 LANG_SEL_LANGUAGE_UPPERPOPUP
    "lang_up_arrow.png",             // 156 LANG_SEL_LANGUAGE_UPARROW
    "lang_down_arrow.png",           // 157 LANG_SEL_LANGUAGE_DOWNARROW
    "cross.png",                     // 158 LANG_SEL_LANGUAGE_CROSS_BTN
    "game_over_sprite_chinese.png",  // 159 IMAGE_GAME_OVER_SPRITE_CHINESE
    "game_over_sprite_french.png",   // 160 IMAGE_GAME_OVER_SPRITE_FRENCH
    "game_over_sprite_italian.png",  // 161 IMAGE_GAME_OVER_SPRITE_ITALIAN
    "game_over_sprite_russian.png",  // 162 IMAGE_GAME_OVER_SPRITE_RUSSIAN
    "game_over_sprite_spanish.png",  // 163 IMAGE_GAME_OVER_SPRITE_SPANISH
    "stats_5_chinese.png",           // 164 STATS_SCREEN_CHINESE
    "stats_5_english.png",           // 165 STATS_SCREEN_ENGLISH
    "stats_5_french.png",            // 166 STATS_SCREEN_FRENCH
    "stats_5_italian.png",           // 167 STATS_SCREEN_ITALIAN
    "stats_5_russian.png",           // 168 STATS_SCREEN_RUSSIAN
    "stats_5_spanish.png",           // 169 STATS_SCREEN_SPANISH
    "stats_final_chinese.png",       // 170 STATS_SCREEN_FINAL_CHINESE
    "stats_final_english.png",       // 171 STATS_SCREEN_FINAL_ENGLISH
    "stats_final_french.png",        // 172 STATS_SCREEN_FINAL_FRENCH
    "stats_final_italian.png",       // 173 STATS_SCREEN_FINAL_ITALIAN
    "stats_final_russian.png",       // 174 STATS_SCREEN_FINAL_RUSSIAN
    "stats_final_spanish.png",       // 175 STATS_SCREEN_FINAL_SPANISH
    "time_up_sprite_chinese.png",    // 176 IMAGE_TIMES_UP_SPRITE_CHINESE
    "time_up_sprite_french.png",     // 177 IMAGE_TIMES_UP_SPRITE_FRENCH
    "time_up_sprite_italian.png",    // 178 IMAGE_TIMES_UP_SPRITE_ITALIAN
    "time_up_sprite_russian.png",    // 179 IMAGE_TIMES_UP_SPRITE_RUSSIAN
    "time_up_sprite_spanish.png",    // 180 IMAGE_TIMES_UP_SPRITE_SPANISH
};

// The brand pictures are runs that follow one naming rule each, and single
// files. Runs are listed in id order; with the singles they cover every brand
// id exactly once, which is checked below.
enum class Naming { Gallery, Bonus, Card };
struct BrandRun {
    int first;
    int count;
    std::string_view folder;
    std::string_view extension;
    Naming naming;
};
constexpr std::array<BrandRun, 7> brandRuns = {{
    {ResManager::VELMORAIMG_1, 50, "zoom", ".jpg", Naming::Gallery},
    {ResManager::VELMORAIMGSMALL_1, 50, "small", ".jpg", Naming::Gallery},
    {ResManager::VELMORAMAINIMG_1, 10, "main", ".png", Naming::Card},
    {ResManager::BONUS_SMALL_IMG_1, 30, "bonusSmall", ".jpg", Naming::Bonus},
    {ResManager::BONUS_LARGE_IMG_1, 30, "bonusLarge", ".jpg", Naming::Bonus},
    {ResManager::BONUS_MAIN_IMG_1, 10, "bonusMain", ".png", Naming::Card},
    {ResManager::MODEL_SMALL_MAIN_IMG_1, 10, "smallMain", ".png", Naming::Card},
}};

// Brand ids 180-192, one file each.
constexpr std::array<std::string_view, 13> brandSingles = {
    "velmorabtn.png",         "back_arrow.png",           "bonus_screen_button.png",
    "velmoraLock.png",        "timeBonus_activate.png",   "timeBonus_inactivate.png",
    "autoclear_activate.png", "autoclear_inactivate.png", "bonusDialogGlass.png",
    "velmoraHighlighter.png", "smallQuibWhite.png",       "smallQuibYellow.png",
    "bigQuibWhite.png",
};

static_assert(ResManager::VM_BIG_QUIB_WHITE - ResManager::VELMORABTN + 1 == brandSingles.size());

constexpr bool brandIdsCovered() {
    int next = 0;
    for (const BrandRun& run : brandRuns) {
        if (next == ResManager::VELMORABTN) next += static_cast<int>(brandSingles.size());
        if (run.first != next) return false;
        next += run.count;
    }
    return next == ResManager::VELMORA_IMAGE_COUNT;
}
static_assert(brandIdsCovered());

static_assert(!imageArr[0].empty(), "the general chain starts on a picture");

constexpr std::string_view brandFolder = "velmora/";

// Gallery picture k of model m is "p" m k; bonus picture j of model m is
// "b" m j (model 10 gives p101..p105, b101..b103). Model cards are two digits
// that do not name the model: cards 1-5 are p11..p15 and cards 6-10 p21..p25,
// which is the gallery rule applied to their ten offsets.
std::string runFileName(const BrandRun& run, int offset) {
    std::string stem;
    switch (run.naming) {
        case Naming::Gallery:
        case Naming::Card:
            stem = "p" + std::to_string(offset / 5 + 1) + std::to_string(offset % 5 + 1);
            break;
        case Naming::Bonus:
            stem = "b" + std::to_string(offset / 3 + 1) + std::to_string(offset % 3 + 1);
            break;
    }
    return std::string(brandFolder) + std::string(run.folder) + "/" + stem +
           std::string(run.extension);
}

// The brand table, made once from the naming rules above.
const std::vector<std::string>& imageVelmoraArr() {
    static const std::vector<std::string> table = [] {
        std::vector<std::string> names(ResManager::VELMORA_IMAGE_COUNT);
        for (const BrandRun& run : brandRuns) {
            for (int i = 0; i < run.count; ++i) names[run.first + i] = runFileName(run, i);
        }
        for (size_t i = 0; i < brandSingles.size(); ++i)
            names[ResManager::VELMORABTN + i] =
                std::string(brandFolder) + std::string(brandSingles[i]);
        return names;
    }();
    return table;
}

constexpr std::array<std::string_view, ResManager::FONT_STRIP_COUNT> imgLoadFontsArr = {
    "font/font_0.png", "font/font_1.png", "font/font_2.png", "font/font_3.png",
    "font/font_4.png", "font/font_5.png", "font/font_6.png"};

template <class T>
const platform::Bitmap* lookup(const std::vector<std::optional<T>>& list, int id) {
    if (id < 0 || id >= static_cast<int>(list.size()) || !list[id]) return nullptr;
    return &*list[id];
}

}  // namespace

std::string_view ResManager::generalFileName(int id) {
    if (id < 0 || id >= GENERAL_IMAGE_COUNT) return {};
    return imageArr[id];
}

std::string ResManager::brandFileName(int id) {
    if (id < 0 || id >= VELMORA_IMAGE_COUNT) return {};
    return imageVelmoraArr()[id];
}

std::string ResManager::fontFileName(int n) {
    if (n < 0 || n >= FONT_STRIP_COUNT) return {};
    return std::string(imgLoadFontsArr[n]);
}

ResManager::ResManager(platform::Platform& platform, std::string filePath)
    : platform_(platform),
      filePath_(std::move(filePath)),
      loadedImgArray(GENERAL_IMAGE_COUNT),
      loadedVelmoraImgArray(VELMORA_IMAGE_COUNT) {
    loadImages();
    loadVelmoraImages();
    loadFontImages();
}

ResManager::~ResManager() = default;

const platform::Bitmap* ResManager::getImage(int id) const {
    return lookup(loadedImgArray, id);
}

const platform::Bitmap* ResManager::getVelmoraImage(int id) const {
    return lookup(loadedVelmoraImgArray, id);
}

const platform::Bitmap* ResManager::getFontStrip(int n) const {
    if (n < 0 || n >= static_cast<int>(imgFonts.size())) return nullptr;
    return &imgFonts[n];
}

std::string ResManager::fileName(Kind kind, int position) {
    switch (kind) {
        case Kind::General:
            return std::string(generalFileName(position));
        case Kind::Brand:
            return brandFileName(position);
        case Kind::Font:
            return fontFileName(position);
    }
    return {};
}

void ResManager::loadImages() {
    request(general_);
}
void ResManager::loadVelmoraImages() {
    request(brand_);
}
void ResManager::loadFontImages() {
    request(font_);
}

void ResManager::imgloaded(std::optional<platform::Bitmap> image, const std::string& error) {
    completed(general_, std::move(image), error);
}
void ResManager::imgVelmoraloaded(std::optional<platform::Bitmap> image, const std::string& error) {
    completed(brand_, std::move(image), error);
}
void ResManager::imgFontloaded(std::optional<platform::Bitmap> image, const std::string& error) {
    completed(font_, std::move(image), error);
}

void ResManager::request(Chain& chain) {
    // The finished file's loader is dropped; its picture stays stored.
    auto loader = std::make_shared<bool>(true);
    *chain.loader = loader;
    const std::string path =
        platform_.files().storagePath(filePath_ + fileName(chain.kind, *chain.counter)).string();
    std::weak_ptr<bool> current = loader;
    const Completion completion = chain.completion;
    platform_.decodeImage(path, [this, current, completion](std::optional<platform::Bitmap> image,
                                                            const std::string& error) {
        if (current.expired()) return;
        (this->*completion)(std::move(image), error);
    });
}

void ResManager::completed(Chain& chain, std::optional<platform::Bitmap> image,
                           const std::string& error) {
    const int position = *chain.counter;
    if (!image || image->empty()) {
        // The first failure is the one worth telling; later ones follow from it.
        if (!failure_) {
            failure_ = "Cannot load the picture \"" + filePath_ + fileName(chain.kind, position) +
                       "\"" + (error.empty() ? std::string() : ": " + error);
            std::cerr << *failure_ << "\n";
        }
        chain.loader->reset();
        return;
    }
    switch (chain.kind) {
        case Kind::General:
            loadedImgArray[position] = std::move(*image);
            break;
        case Kind::Brand:
            loadedVelmoraImgArray[position] = std::move(*image);
            break;
        case Kind::Font:
            imgFonts.push_back(std::move(*image));
            break;
    }
    next(chain);
}

// Past the last file the chain is complete; otherwise on to the next
// position with a file (the general table passes over its reserved ids).
// Once one file has failed nothing more is asked for: the run is over.
void ResManager::next(Chain& chain) {
    int& position = *chain.counter;
    do {
        ++position;
    } while (position < chain.size && fileName(chain.kind, position).empty());
    if (position >= chain.size) {
        *chain.done = true;
        chain.loader->reset();
        return;
    }
    if (!failure_) request(chain);
}
