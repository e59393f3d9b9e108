#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Bitmap.h"

namespace platform {
class Platform;
}

// The picture registry: every picture the screens draw, named by a small id,
// decoded once while the loading screen is up and kept for the whole run.
//
// Two id spaces: the general pictures (getImage) and the brand's gallery
// pictures (getVelmoraImage, all under "velmora/"). The seven bitmap-font
// strips have no ids; the fonts take them by position (getFontStrip).
//
// Creating the registry starts three chains, general, brand and font strips,
// each asking the platform for one file at a time in table order, so a chain
// never has more than one decode in flight and its pictures arrive in order.
// Completions come back between frames; the loading screen polls the three
// done flags. A missing or undecodable file stops loading and is reported by
// loadFailure(), which names the file, so the shell can tell the user and
// exit instead of waiting for ever.
class ResManager {
  public:
    // General picture ids. Every run is consecutive: callers add an index to
    // a run's first id. Reserved ids hold no picture and always look up null.
    enum GeneralImage : int {
        IMAGE_DORVANE_SPLASH = 0,
        IMAGE_ARROW_UP = 1,
        IMAGE_ARROW_DOWN = 2,
        IMAGE_BG_MENU_OPTIONS = 3,
        IMAGE_BG_MENU = 4,
        IMAGE_BG_LEVEL1 = 5,
        IMAGE_BG_LEVEL2 = 6,
        IMAGE_BG_LEVEL3 = 7,
        IMAGE_BLUE_CUP = 8,
        IMAGE_RED_CUP = 9,
        USER_HAND_IMAGE = 10,
        USER_DRINK_IMAGE = 11,
        AI_CHARACTER_LEVEL_1 = 12,
        AI_CHARACTER_LEVEL_2 = 13,
        AI_CHARACTER_LEVEL_3 = 14,
        POWER_ONE_SHOT_IMAGE = 15,
        POWER_SOBER_SHOT_IMAGE = 16,
        POWER_SPIKED_UP_IMAGE = 17,
        IMAGE_PAUSE = 18,
        TIMER_IMAGE = 19,
        IMAGE_BALL = 20,
        IMAGE_MANAGER_BG_ONE = 21,
        IMAGE_LOADING_CUP = 22,
        IMAGE_MANAGER_BG_TWO = 23,
        IMAGE_MANAGER_BG_THREE = 24,
        IMAGE_LOSE = 25,
        IMAGE_TIMES_UP_SPRITE = 26,
        IMAGE_GAME_OVER_SPRITE = 27,
        IMAGE_DIRECTION_BAR = 28,
        IMAGE_FILL_DIRECTION_BAR = 29,
        IMAGE_VELOCITY_BAR = 30,
        IMAGE_FILL_VELOCITY_BAR = 31,
        IMAGE_YOUR_TURN = 32,
        IMAGE_AI_TURN = 33,
        IMAGE_MANAGER_ARROW_UP = 34,
        IMAGE_MANAGER_ARROW_DOWN = 35,
        MAIN_MENU_PLAY = 36,
        MAIN_MENU_HELP = 37,
        MAIN_MENU_ABOUT = 38,
        RESERVED_39 = 39,  // reserved: no picture
        MAIN_MENU_ACHIVMENT = 40,
        MAIN_MENU_SOUND = 41,
        MAIN_MENU_BACKGROUND = 42,
        MAIN_MENU_FACEBOOK = 43,
        IMAGE_BEER_ANIMATION = 44,
        IMAGE_CANE_ANIMATION = 45,
        PAUSE_MENU_PLAY = 46,
        PAUSE_MENU_SOUND = 47,
        PAUSE_MENU_LIST = 48,
        STATS_SCREEN = 49,
        STATS_NEXT = 50,
        STATS_LIST = 51,
        MANAGER_PLAY_TAB = 52,
        TRANSPARENT_BACKGROUND = 53,
        BACK_BUTTON = 54,
        BUBBLE_HEADING = 55,
        LEVEL_SELECTION_TAB_1 = 56,
        LEVEL_SELECTION_TAB_2 = 57,
        LEVEL_SELECTION_TAB_3 = 58,
        HAND = 59,
        MAIN_MENU_BGSOUND = 60,
        PAUSE_MENU_BGSOUND = 61,
        POP_UP_BG = 62,
        RIGHT_BUTTON = 63,
        CANCEL_BUTTON = 64,
        ADD_PAGE = 65,
        LOSE_LIST_BUTTON = 66,
        LOSE_REPLAY_BUTTON = 67,
        PAUSE_MENU_REPLAY = 68,
        AI_TURN_ONE = 69,
        AI_TURN_TWO = 70,
        AI_TURN_THREE = 71,
        lOW_LEVEL_POP_UP_SCREEN = 72,
        NO_BUTTON_POPUP = 73,
        MAIN_MENU_MORE_GAME = 74,
        RESERVED_75 = 75,  // reserved: no picture
        RESERVED_76 = 76,  // reserved: no picture
        RESERVED_77 = 77,  // reserved: no picture
        RESERVED_78 = 78,  // reserved: no picture
        RESERVED_79 = 79,  // reserved: no picture
        USER_TEXICITY_CHARACTER_FIRST = 80,
        USER_TEXICITY_FILL = 81,
        AI_TOXICITY_CHARACTER = 82,
        USER_TEXICITY_CHARACTER_SECOND = 83,
        USER_TEXICITY_CHARACTER_THIRD = 84,
        IN_GAME_BONUS_CUP = 85,
        RESERVED_86 = 86,  // reserved: no picture
        POPUP_AUTOCLR_IMG = 87,
        VM_LARGE_SCREEN_ARROW = 88,
        RESERVED_89 = 89,  // reserved: no picture
        VELMORA_HEADER_STRIP = 90,
        HALL_OF_FAME_WELCOME_IMAGE = 91,
        HALL_OF_FAME_WELCOME_ARROW = 92,
        IMAGE_RED_FILL = 93,
        LARGE_IMAGE_RIGHT_ARROW = 94,
        LARGE_IMAGE_LEFT_ARROW = 95,
        RESERVED_96 = 96,  // reserved: no picture
        GAME_TUTORIAL_BG = 97,
        POPUP_MODEL_IMG = 98,
        HELP_SCREEN_TUTORIAL_FIRST = 99,
        HELP_SCREEN_TUTORIAL_SECOND = 100,
        HELP_SCREEN_TUTORIAL_THIRD = 101,
        HELP_SCREEN_TUTORIAL_FOURTH = 102,
        HELP_SCREEN_RIGHT_ARROW = 103,
        HELP_SCREEN_LEFT_ARROW = 104,
        MAIN_MENU_VELMORA_LOGO_BTN = 105,
        MAIN_MENU_VLM_LOGO_INTRO_IMG1 = 106,
        MAIN_MENU_VLM_LOGO_INTRO_IMG2 = 107,
        QUIT_TO_MENU_POPUP_SCREEN_1 = 108,
        QUIT_TO_MENU_POPUP_SCREEN_2 = 109,
        QUIT_TO_MENU_POPUP_SCREEN_3 = 110,
        HELP_PAGE_INDICATOR_NORMAL = 111,
        HELP_PAGE_INDICATOR_HIGHLIGHTER = 112,
        GAME_TUTORIAL_IMG_1 = 113,
        GAME_TUTORIAL_IMG_2 = 114,
        GAME_TUTORIAL_IMG_3 = 115,
        TAP_HAND = 116,
        RIGHT_POPUP_BTN_BIG = 117,
        WRONG_POPUP_BTN_BIG = 118,
        TIMER_IMAGE_GOLDEN = 119,
        MANAGER_PLAYER_INTRO_BOX_ONE = 120,
        MANAGER_PLAYER_INTRO_BOX_TWO = 121,
        MANAGER_PLAYER_INTRO_BOX_THREE = 122,
        MANAGER_TEXT_STRIP_ONE = 123,
        MANAGER_TEXT_STRIP_TWO = 124,
        MANAGER_TEXT_STRIP_THREE = 125,
        MANAGER_TEXT_STRIP_FINAL = 126,
        LOADING_TEXT_STRIP = 127,
        STATS_TEXT_LEVEL_ONE = 128,
        STATS_TEXT_LEVEL_TWO = 129,
        STATS_TEXT_LEVEL_THREE = 130,
        STATS_TEXT_LEVEL_FOUR = 131,
        STATS_TEXT_LEVEL_FIVE = 132,
        STATS_LEFT_TAB = 133,
        STATS_RIGHT_TAB = 134,
        STATS_REPLAY_BTN = 135,
        HOF_CLIPPED_BG = 136,
        CHECK_BOX = 137,
        STATS_TEXT_FINAL = 138,
        LOADING_STRIP_TEXT_ONE = 139,
        LOADING_STRIP_TEXT_TWO = 140,
        LOADING_STRIP_TEXT_THREE = 141,
        LOADING_STRIP_TEXT_FOUR = 142,
        LOADING_STRIP_TEXT_FIVE = 143,
        STATS_BLANK_TAB = 144,
        MAIN_MENU_SETTING = 145,
        MAIN_MENU_SHARE = 146,
        MAIN_MENU_SETTING_ITEM_SPRITE = 147,
        MAIN_MENU_SHARE_ITEM_SPRITE = 148,
        MAIN_MENU_RATE_US = 149,
        MAIN_MENU_YOUTUBE = 150,
        RESERVED_151 = 151,  // reserved: no picture
        MAIN_MENU_LANGUAGE_TAB = 152,
        LANG_SEL_LANGUAGE_BUTTON = 153,
        LANG_SEL_LANGUAGE_LOWERPOPUP = 154,
        LANG_SEL_LANGUAGE_UPPERPOPUP = 155,
        LANG_SEL_LANGUAGE_UPARROW = 156,
        LANG_SEL_LANGUAGE_DOWNARROW = 157,
        LANG_SEL_LANGUAGE_CROSS_BTN = 158,
        IMAGE_GAME_OVER_SPRITE_CHINESE = 159,
        IMAGE_GAME_OVER_SPRITE_FRENCH = 160,
        IMAGE_GAME_OVER_SPRITE_ITALIAN = 161,
        IMAGE_GAME_OVER_SPRITE_RUSSIAN = 162,
        IMAGE_GAME_OVER_SPRITE_SPANISH = 163,
        STATS_SCREEN_CHINESE = 164,
        STATS_SCREEN_ENGLISH = 165,
        STATS_SCREEN_FRENCH = 166,
        STATS_SCREEN_ITALIAN = 167,
        STATS_SCREEN_RUSSIAN = 168,
        STATS_SCREEN_SPANISH = 169,
        STATS_SCREEN_FINAL_CHINESE = 170,
        STATS_SCREEN_FINAL_ENGLISH = 171,
        STATS_SCREEN_FINAL_FRENCH = 172,
        STATS_SCREEN_FINAL_ITALIAN = 173,
        STATS_SCREEN_FINAL_RUSSIAN = 174,
        STATS_SCREEN_FINAL_SPANISH = 175,
        IMAGE_TIMES_UP_SPRITE_CHINESE = 176,
        IMAGE_TIMES_UP_SPRITE_FRENCH = 177,
        IMAGE_TIMES_UP_SPRITE_ITALIAN = 178,
        IMAGE_TIMES_UP_SPRITE_RUSSIAN = 179,
        IMAGE_TIMES_UP_SPRITE_SPANISH = 180,
    };
    static constexpr int GENERAL_IMAGE_COUNT = 181;

    // Brand picture ids: the first of each run and the single pictures.
    // Gallery picture k (1-5) of model m (1-10) is a run's first id plus
    // 5 * (m - 1) + (k - 1); bonus picture j (1-3) of model m is plus
    // 3 * (m - 1) + (j - 1); model card n (1-10) is plus n - 1.
    enum VelmoraImage : int {
        VELMORAIMG_1 = 0,  // 50 full-size gallery pictures
        VELMORAIMG_50 = 49,
        VELMORAIMGSMALL_1 = 50,  // their 50 gallery cards
        VELMORAIMGSMALL_50 = 99,
        VELMORAMAINIMG_1 = 100,  // 10 model cards of the Hall of Fame
        VELMORAMAINIMG_10 = 109,
        BONUS_SMALL_IMG_1 = 110,  // 30 bonus cards
        BONUS_SMALL_IMG_30 = 139,
        BONUS_LARGE_IMG_1 = 140,  // 30 full-size bonus pictures
        BONUS_LARGE_IMG_30 = 169,
        BONUS_MAIN_IMG_1 = 170,  // 10 model cards of the bonus gallery
        BONUS_MAIN_IMG_10 = 179,
        VELMORABTN = 180,
        HALL_OF_FAME_BACK_BTN = 181,
        HALL_OF_FAME_BONUS_SCREEN_BTN = 182,
        VELMORA_IMG_LOCK = 183,
        IAP_TIMEBONUS_ACTIVATED_ICON = 184,
        IAP_TIMEBONUS_INACTIVATED_ICON = 185,
        IAP_AUTOCLEAR_CUP_ACTIVATED_ICON = 186,
        IAP_AUTOCLEAR_CUP_INACTIVATED_ICON = 187,
        VM_BONUS_CUP = 188,
        VM_IMAGE_HIGHLIGHTER = 189,
        VM_SMALL_QUIB_WHITE = 190,
        VM_SMALL_QUIB_YELLOW = 191,
        VM_BIG_QUIB_WHITE = 192,
        MODEL_SMALL_MAIN_IMG_1 = 193,  // 10 small model pictures of the zone intro
        MODEL_SMALL_MAIN_IMG_10 = 202,
    };
    static constexpr int VELMORA_GALLERY_IMAGES = 50;
    static constexpr int VELMORA_BONUS_IMAGES = 30;
    static constexpr int VELMORA_MODELS = 10;
    static constexpr int VELMORA_IMAGE_COUNT = 203;

    // The time-bonus tip has no picture of its own: it names a reserved slot,
    // so its lookup is null and the box shows its text alone.
    static constexpr int POPUP_TIMEBONUS_IMG = RESERVED_86;

    static constexpr int FONT_STRIP_COUNT = 7;

    // Pictures are read from `filePath` (the asset folder inside the private
    // storage, "Res1/") and decoded through `platform`. The three chains start
    // at once. The registry must outlive every pending decode, so it is neither
    // copied nor moved.
    ResManager(platform::Platform& platform, std::string filePath);
    ResManager(const ResManager&) = delete;
    ResManager& operator=(const ResManager&) = delete;
    ~ResManager();

    // The picture stored for an id, or null while it has not loaded, for a
    // reserved id and for any id outside its space. Never fails.
    const platform::Bitmap* getImage(int id) const;
    const platform::Bitmap* getVelmoraImage(int id) const;
    // Bitmap font strip n (0-6), or null while it has not loaded.
    const platform::Bitmap* getFontStrip(int n) const;

    // Done flags of the three chains: each turns true once, after its chain
    // has stored its last picture.
    bool isImgLoaded = false;
    bool isImgVelmoraLoaded = false;
    bool isImgFontLoaded = false;
    bool allLoaded() const { return isImgLoaded && isImgVelmoraLoaded && isImgFontLoaded; }

    // Set when a file is missing or cannot be decoded: a message naming the
    // file. Loading stops there; the flags never all rise.
    const std::optional<std::string>& loadFailure() const { return failure_; }

    // The file of a general or brand id, relative to the asset folder; empty
    // for a reserved or unknown id.
    static std::string_view generalFileName(int id);
    static std::string brandFileName(int id);
    static std::string fontFileName(int n);

  private:
    // One loading chain: its table, its position in it, the loader of the
    // file in flight, the flag it raises when the last picture is stored,
    // and the handler that takes each decoded picture.
    enum class Kind { General, Brand, Font };
    using Completion = void (ResManager::*)(std::optional<platform::Bitmap> image,
                                            const std::string& error);
    struct Chain {
        Kind kind;
        int size = 0;
        int* counter = nullptr;
        std::shared_ptr<bool>* loader = nullptr;
        bool* done = nullptr;
        Completion completion = nullptr;
    };
    static std::string fileName(Kind kind, int position);

    // Each asks for the chain's file at its position.
    void loadImages();
    void loadVelmoraImages();
    void loadFontImages();
    // Each stores its chain's decoded picture and asks for the next file.
    void imgloaded(std::optional<platform::Bitmap> image, const std::string& error);
    void imgVelmoraloaded(std::optional<platform::Bitmap> image, const std::string& error);
    void imgFontloaded(std::optional<platform::Bitmap> image, const std::string& error);

    void request(Chain& chain);
    void completed(Chain& chain, std::optional<platform::Bitmap> image, const std::string& error);
    void next(Chain& chain);

    platform::Platform& platform_;
    std::string filePath_;
    std::vector<std::optional<platform::Bitmap>> loadedImgArray;
    std::vector<std::optional<platform::Bitmap>> loadedVelmoraImgArray;
    std::vector<platform::Bitmap> imgFonts;
    std::optional<std::string> failure_;

    // A loader is the request of the file in flight: its completion finds the
    // registry only while the chain still holds that very loader, so a
    // registry destroyed mid-load is never reached.
    std::shared_ptr<bool> imgLoader;
    std::shared_ptr<bool> imgVelmoraLoader;
    std::shared_ptr<bool> imgFontLoader;
    int counter = 0;
    int velmoraCounter = 0;
    int fontCounter = 0;
    Chain general_{Kind::General, GENERAL_IMAGE_COUNT, &counter,
                   &imgLoader,    &isImgLoaded,        &ResManager::imgloaded};
    Chain brand_{Kind::Brand,       VELMORA_IMAGE_COUNT, &velmoraCounter,
                 &imgVelmoraLoader, &isImgVelmoraLoaded, &ResManager::imgVelmoraloaded};
    Chain font_{Kind::Font,     FONT_STRIP_COUNT, &fontCounter,
                &imgFontLoader, &isImgFontLoaded, &ResManager::imgFontloaded};
};
