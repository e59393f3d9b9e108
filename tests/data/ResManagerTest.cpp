#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>

#include "platform/headless/HeadlessPlatform.h"
#include "resource/ResManager.h"

namespace fs = std::filesystem;

namespace {

const std::set<int> kReserved = {39, 75, 76, 77, 78, 79, 86, 89, 96, 151};

// Each picture is one pixel whose colour names its file: the chain (1
// general, 2 brand, 3 font) in the red channel and the id in green and blue.
// A picture stored under the wrong id, or a strip out of order, shows.
uint32_t colourOf(int chain, int id) {
    return 0xFF000000u | uint32_t(chain) << 16 | uint32_t(id);
}
uint32_t colourOf(const platform::Bitmap* p) {
    return p ? p->pixelAt(0, 0) : 0;
}

// An asset folder holding every file of the three tables, made once.
class PictureRegistry : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        fs::remove_all(root());
        fs::create_directories(root() / "app");
        auto put = [](const std::string& name, uint32_t colour) {
            const fs::path p = root() / "store/Res1" / name;
            fs::create_directories(p.parent_path());
            // A file named under two ids keeps the colour of the first.
            if (!fs::exists(p)) {
                ASSERT_TRUE(platform::Bitmap(1, 1, colour).savePng(p.c_str()));
            }
        };
        for (int id = 0; id < ResManager::GENERAL_IMAGE_COUNT; ++id) {
            if (!kReserved.count(id))
                put(std::string(ResManager::generalFileName(id)), colourOf(1, id));
        }
        for (int id = 0; id < ResManager::VELMORA_IMAGE_COUNT; ++id) {
            put(ResManager::brandFileName(id), colourOf(2, id));
        }
        for (int n = 0; n < ResManager::FONT_STRIP_COUNT; ++n) {
            put(ResManager::fontFileName(n), colourOf(3, n));
        }
    }
    static void TearDownTestSuite() { fs::remove_all(root()); }
    // One folder per test process: ctest runs the cases of this suite side by side.
    static fs::path root() {
        static const fs::path folder = fs::temp_directory_path() /
                                       ("froth_res_test_" + std::to_string(std::random_device{}()));
        return folder;
    }

    static platform::HeadlessOptions options() {
        platform::HeadlessOptions o;
        o.appFolder = root() / "app";
        o.storageFolder = root() / "store";
        return o;
    }
    platform::HeadlessPlatform platform{options()};
};

}  // namespace

TEST_F(PictureRegistry, EveryIdNamesItsFileAndReservedSlotsNone) {
    for (int id = 0; id < ResManager::GENERAL_IMAGE_COUNT; ++id) {
        EXPECT_EQ(ResManager::generalFileName(id).empty(), kReserved.count(id) == 1) << id;
    }
    std::set<std::string> brandFiles;
    for (int id = 0; id < ResManager::VELMORA_IMAGE_COUNT; ++id) {
        EXPECT_EQ(ResManager::brandFileName(id).rfind("velmora/", 0), 0u) << id;
        brandFiles.insert(ResManager::brandFileName(id));
    }
    EXPECT_EQ(brandFiles.size(), 203u);  // no two brand ids share a file
    EXPECT_EQ(ResManager::generalFileName(-1), "");
    EXPECT_EQ(ResManager::generalFileName(181), "");
    EXPECT_EQ(ResManager::brandFileName(203), "");

    // Run boundaries and the odd names where a slip is easy.
    const std::vector<std::pair<int, std::string_view>> general = {
        {ResManager::IMAGE_DORVANE_SPLASH, "dorvane_splash.png"},
        {ResManager::IMAGE_BG_MENU, "bg_menu.jpg"},
        {ResManager::MAIN_MENU_BACKGROUND, "bg_menu.jpg"},
        {ResManager::NO_BUTTON_POPUP, "no_soft_key.png"},
        {ResManager::lOW_LEVEL_POP_UP_SCREEN, "low_level_pop_up_box.png"},
        {ResManager::LOADING_STRIP_TEXT_ONE, "Loading_Text_1.png"},
        {ResManager::STATS_SCREEN_CHINESE, "stats_5_chinese.png"},
        {ResManager::STATS_SCREEN_FINAL_SPANISH, "stats_final_spanish.png"},
        {ResManager::IMAGE_TIMES_UP_SPRITE_SPANISH, "time_up_sprite_spanish.png"},
    };
    for (const auto& [id, name] : general) EXPECT_EQ(ResManager::generalFileName(id), name) << id;
    EXPECT_EQ(ResManager::IMAGE_TIMES_UP_SPRITE_SPANISH, 180);

    const std::vector<std::pair<int, std::string>> brand = {
        {ResManager::VELMORAIMG_1, "velmora/zoom/p11.jpg"},
        {ResManager::VELMORAIMG_1 + 49, "velmora/zoom/p105.jpg"},
        {ResManager::VELMORAIMGSMALL_1 + 7, "velmora/small/p23.jpg"},
        {ResManager::VELMORAMAINIMG_1 + 5, "velmora/main/p21.png"},
        {ResManager::BONUS_SMALL_IMG_1 + 29, "velmora/bonusSmall/b103.jpg"},
        {ResManager::BONUS_LARGE_IMG_1 + 3, "velmora/bonusLarge/b21.jpg"},
        {ResManager::BONUS_MAIN_IMG_1 + 9, "velmora/bonusMain/p25.png"},
        {ResManager::VELMORABTN, "velmora/velmorabtn.png"},
        {ResManager::VM_BIG_QUIB_WHITE, "velmora/bigQuibWhite.png"},
        {ResManager::MODEL_SMALL_MAIN_IMG_1 + 9, "velmora/smallMain/p25.png"},
        // The last of each run, by its own name.
        {ResManager::VELMORAIMG_50, "velmora/zoom/p105.jpg"},
        {ResManager::VELMORAIMGSMALL_50, "velmora/small/p105.jpg"},
        {ResManager::VELMORAMAINIMG_10, "velmora/main/p25.png"},
        {ResManager::BONUS_SMALL_IMG_30, "velmora/bonusSmall/b103.jpg"},
        {ResManager::BONUS_LARGE_IMG_30, "velmora/bonusLarge/b103.jpg"},
        {ResManager::BONUS_MAIN_IMG_10, "velmora/bonusMain/p25.png"},
        {ResManager::MODEL_SMALL_MAIN_IMG_10, "velmora/smallMain/p25.png"},
    };
    for (const auto& [id, name] : brand) EXPECT_EQ(ResManager::brandFileName(id), name) << id;
}

TEST_F(PictureRegistry, ChainsStoreEachPictureUnderItsIdAndRaiseTheirFlagsAtTheEnd) {
    ResManager res(platform, "Res1/");
    EXPECT_EQ(platform.pendingDecodes(), 3u);  // one file in flight per chain
    EXPECT_EQ(res.getImage(0), nullptr);

    platform.pumpEvents();
    EXPECT_EQ(colourOf(res.getImage(ResManager::IMAGE_DORVANE_SPLASH)), colourOf(1, 0));
    EXPECT_EQ(res.getImage(1), nullptr);

    // The font chain's seven files are done long before the others.
    for (int i = 1; i < ResManager::FONT_STRIP_COUNT; ++i) platform.pumpEvents();
    EXPECT_TRUE(res.isImgFontLoaded);
    EXPECT_FALSE(res.isImgLoaded || res.isImgVelmoraLoaded);

    while (platform.pendingDecodes() > 0) platform.pumpEvents();
    EXPECT_FALSE(res.loadFailure());
    EXPECT_TRUE(res.isImgLoaded && res.isImgVelmoraLoaded && res.allLoaded());

    for (int id = 0; id < ResManager::GENERAL_IMAGE_COUNT; ++id) {
        if (kReserved.count(id)) {
            EXPECT_EQ(res.getImage(id), nullptr) << id;
        } else if (id != ResManager::MAIN_MENU_BACKGROUND && id != ResManager::ADD_PAGE &&
                   id != ResManager::NO_BUTTON_POPUP) {
            EXPECT_EQ(colourOf(res.getImage(id)), colourOf(1, id)) << id;
        }
    }
    for (int id = 0; id < ResManager::VELMORA_IMAGE_COUNT; ++id) {
        EXPECT_EQ(colourOf(res.getVelmoraImage(id)), colourOf(2, id)) << id;
    }
    for (int n = 0; n < ResManager::FONT_STRIP_COUNT; ++n) {
        EXPECT_EQ(colourOf(res.getFontStrip(n)), colourOf(3, n)) << n;
    }
    for (int bad : {-1, 181, 1000}) EXPECT_EQ(res.getImage(bad), nullptr);
    for (int bad : {-1, 203}) EXPECT_EQ(res.getVelmoraImage(bad), nullptr);
    EXPECT_EQ(res.getFontStrip(7), nullptr);

    // A file under several ids is decoded once per id: each id has its own.
    EXPECT_EQ(colourOf(res.getImage(ResManager::MAIN_MENU_BACKGROUND)),
              colourOf(1, ResManager::IMAGE_BG_MENU));
    EXPECT_NE(res.getImage(ResManager::MAIN_MENU_BACKGROUND),
              res.getImage(ResManager::IMAGE_BG_MENU));
    EXPECT_NE(res.getImage(ResManager::CANCEL_BUTTON), res.getImage(ResManager::ADD_PAGE));
    EXPECT_NE(res.getImage(ResManager::ADD_PAGE), nullptr);
    EXPECT_NE(res.getImage(ResManager::NO_BUTTON_POPUP), nullptr);
}

TEST_F(PictureRegistry, AMissingPictureEndsLoadingAndNamesTheFile) {
    fs::rename(root() / "store/Res1/velmora/small/p11.jpg", root() / "store/p11.jpg");
    ResManager res(platform, "Res1/");
    testing::internal::CaptureStderr();
    for (int i = 0; i < 400 && platform.pendingDecodes() > 0; ++i) platform.pumpEvents();
    testing::internal::GetCapturedStderr();
    fs::rename(root() / "store/p11.jpg", root() / "store/Res1/velmora/small/p11.jpg");

    ASSERT_TRUE(res.loadFailure());
    EXPECT_NE(res.loadFailure()->find("Res1/velmora/small/p11.jpg"), std::string::npos);
    EXPECT_FALSE(res.allLoaded());
    // Nothing more is asked for once the failure is known, so the wait ends.
    EXPECT_EQ(platform.pendingDecodes(), 0u);
    EXPECT_FALSE(res.isImgVelmoraLoaded);
}

TEST_F(PictureRegistry, ADestroyedRegistryIgnoresLateAnswers) {
    { ResManager res(platform, "Res1/"); }
    platform.pumpEvents();  // must not reach the dead registry
    EXPECT_EQ(platform.pendingDecodes(), 0u);
}
