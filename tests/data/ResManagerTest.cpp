#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "FakePlatform.h"
#include "resource/ResManager.h"

namespace {

const std::set<int> kReserved = {39, 75, 76, 77, 78, 79, 86, 89, 96, 151};

std::filesystem::path tempRoot() {
    return std::filesystem::temp_directory_path() / "froth_res_test";
}

std::string inRes1(FakePlatform& p, const std::string& name) {
    return p.files().storagePath("Res1/" + name).string();
}

}  // namespace

TEST(PictureRegistry, EveryIdNamesItsFileAndReservedSlotsNone) {
    for (int id = 0; id < ResManager::GENERAL_IMAGE_COUNT; ++id) {
        EXPECT_EQ(ResManager::generalFileName(id).empty(), kReserved.count(id) == 1) << id;
    }
    for (int id = 0; id < ResManager::VELMORA_IMAGE_COUNT; ++id) {
        EXPECT_EQ(ResManager::brandFileName(id).rfind("velmora/", 0), 0u) << id;
    }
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
    };
    for (const auto& [id, name] : brand) EXPECT_EQ(ResManager::brandFileName(id), name) << id;
}

TEST(PictureRegistry, ChainsLoadInOrderAndRaiseTheirFlagsAtTheEnd) {
    std::filesystem::remove_all(tempRoot());
    FakePlatform p(tempRoot());
    ResManager res(p, "Res1/");

    // One request per chain at a time, general first.
    ASSERT_EQ(p.requested.size(), 3u);
    EXPECT_EQ(p.requested[0], inRes1(p, "dorvane_splash.png"));
    EXPECT_EQ(p.requested[1], inRes1(p, "velmora/zoom/p11.jpg"));
    EXPECT_EQ(p.requested[2], inRes1(p, "font/font_0.png"));
    EXPECT_EQ(res.getImage(0), nullptr);

    p.pump(1);
    EXPECT_NE(res.getImage(ResManager::IMAGE_DORVANE_SPLASH), nullptr);
    EXPECT_EQ(res.getImage(1), nullptr);

    p.pumpAll();
    EXPECT_TRUE(res.isImgLoaded && res.isImgVelmoraLoaded && res.isImgFontLoaded);
    EXPECT_TRUE(res.allLoaded());
    EXPECT_FALSE(res.loadFailure());
    EXPECT_EQ(p.requested.size(), 171u + 203u + 7u);
    // Reserved slots are passed over, never asked for.
    EXPECT_EQ(std::count(p.requested.begin(), p.requested.end(), inRes1(p, "")), 0);

    for (int id = 0; id < ResManager::GENERAL_IMAGE_COUNT; ++id) {
        EXPECT_EQ(res.getImage(id) == nullptr, kReserved.count(id) == 1) << id;
    }
    for (int id = 0; id < ResManager::VELMORA_IMAGE_COUNT; ++id) {
        EXPECT_NE(res.getVelmoraImage(id), nullptr) << id;
    }
    for (int bad : {-1, 181, 1000}) EXPECT_EQ(res.getImage(bad), nullptr);
    for (int bad : {-1, 203}) EXPECT_EQ(res.getVelmoraImage(bad), nullptr);
    EXPECT_EQ(res.getFontStrip(7), nullptr);

    // A file under several ids is decoded once per id.
    EXPECT_NE(FakePlatform::answerOf(res.getImage(4)), FakePlatform::answerOf(res.getImage(42)));
    EXPECT_NE(res.getImage(64), res.getImage(65));
    EXPECT_NE(res.getImage(65), res.getImage(73));

    // Within a chain the pictures arrive in table order; font strip n is the
    // n-th font file.
    for (int n = 1; n < ResManager::FONT_STRIP_COUNT; ++n) {
        EXPECT_LT(FakePlatform::answerOf(res.getFontStrip(n - 1)),
                  FakePlatform::answerOf(res.getFontStrip(n)));
    }
    EXPECT_LT(FakePlatform::answerOf(res.getVelmoraImage(201)),
              FakePlatform::answerOf(res.getVelmoraImage(202)));
}

TEST(PictureRegistry, TheFontChainMayFinishFirst) {
    FakePlatform p(tempRoot());
    ResManager res(p, "Res1/");
    // Seven rounds of three answers: the font chain's seven files are done
    // while the other two chains still have most of theirs to go.
    for (int i = 0; i < 7; ++i) p.pump(3);
    EXPECT_TRUE(res.isImgFontLoaded);
    EXPECT_FALSE(res.isImgLoaded);
    EXPECT_FALSE(res.isImgVelmoraLoaded);
}

TEST(PictureRegistry, AnUnreadablePictureEndsLoadingAndNamesTheFile) {
    FakePlatform p(tempRoot());
    p.broken.insert(inRes1(p, "velmora/small/p11.jpg"));
    ResManager res(p, "Res1/");
    p.pumpAll();

    ASSERT_TRUE(res.loadFailure());
    EXPECT_NE(res.loadFailure()->find("Res1/velmora/small/p11.jpg"), std::string::npos);
    EXPECT_FALSE(res.allLoaded());
    // Nothing more is asked for once the failure is known, so the run ends soon.
    EXPECT_EQ(p.waiting(), 0u);
    EXPECT_LT(p.requested.size(), 171u + 203u + 7u);
}

TEST(PictureRegistry, ADestroyedRegistryIgnoresLateAnswers) {
    FakePlatform p(tempRoot());
    { ResManager res(p, "Res1/"); }
    p.pumpAll();  // must not touch the dead registry
    EXPECT_EQ(p.requested.size(), 3u);
}
