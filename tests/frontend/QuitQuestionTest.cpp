// The three quit questions on every profile and in every language, with the
// baked pictures: the box is drawn once with its words and once without, and
// every pixel the words change must lie on the picture's pale plate, neither
// over the painted scene nor off the picture, and none under the two buttons. Skipped when the
// build has not baked the pictures.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "art/BakedPictures.h"
#include "game/frontend/PauseScreen.h"
#include "platform/Bitmap.h"
#include "resource/ResManager.h"

using menutest::MenuRig;

namespace {

// The plate is a warm cream: light in every channel. The scene behind it
// (sky, sea, walls, skin, hair) is darker in at least one.
bool onPlate(uint32_t argb) {
    const int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    return r >= 200 && g >= 190 && b >= 160;
}

std::vector<uint32_t> drawBox(MenuRig& rig) {
    rig.graphics.clear();
    rig.iconDialog().renderer();
    const platform::Bitmap& canvas = rig.graphics.canvas();
    return {canvas.pixels(), canvas.pixels() + canvas.width() * canvas.height()};
}

// The bitmap fonts measure where the words wrap, as in the game: the glyph
// table baked beside the pictures and the strips the registry loaded.
void loadBitmapFonts(MenuRig& rig) {
    std::ifstream in(std::filesystem::path(FROTH_BUILD_DIR) / rig.constants.GAME_TIMER_WATCH_PATH /
                     "font.txt");
    ASSERT_TRUE(in) << rig.constants.GAME_TIMER_WATCH_PATH;
    std::stringstream table;
    table << in.rdbuf();
    rig.uiFont.initFontsFromText(table.str());
    for (int n = 0; n < ResManager::FONT_STRIP_COUNT; ++n)
        if (const platform::Bitmap* strip = rig.res.getFontStrip(n))
            rig.uiFont.addFontImage(*strip);
}

}  // namespace

TEST(QuitQuestion, WordsLieOnThePictureAndItsPlate) {
    for (Profile p : baked::kProfiles) {
        MenuRig rig(p, true);
        if (!rig.picturesLoaded()) GTEST_SKIP() << "no baked pictures in this build folder";
        loadBitmapFonts(rig);
        rig.iconDialog().reInit();  // its buttons' pictures, as the canvas gives them
        rig.menu->setScreenState(GameMenu::STATE_PAUSE);
        rig.frame();
        PauseScreen& pause = *rig.menu->shared().pause;
        auto& box = rig.iconDialog();
        const int width = rig.graphics.canvas().width();
        for (int lang = 0; lang < GameRMS::LANGUAGE_COUNT; ++lang) {
            rig.rms.saveLanguageIndex(lang);
            rig.locale.init();
            for (int k = 0; k < PauseScreen::QUIT_QUESTIONS; ++k) {
                pause.askQuitQuestion(k);
                box.advance(1000);
                const std::vector<uint32_t> withWords = drawBox(rig);
                const std::vector<std::string> lines = box.textVector;
                box.textVector.clear();
                const std::vector<uint32_t> bare = drawBox(rig);
                box.textVector = lines;
                const int shift = static_cast<int>(rig.constants.STATUS_BAR_ADJ_Y);
                const std::vector<const BoxButton*> buttons = box.liveButtons();
                ASSERT_EQ(buttons.size(), 2u);
                int changed = 0, offPlate = 0, firstX = -1, firstY = -1, underButtons = 0;
                for (size_t i = 0; i < bare.size(); ++i) {
                    if (withWords[i] == bare[i]) continue;
                    ++changed;
                    const int x = int(i % width), y = int(i / width) + shift;
                    for (const BoxButton* b : buttons)
                        if (b->contains(x, y)) ++underButtons;
                    if (!onPlate(bare[i])) {
                        if (offPlate++ == 0) {
                            firstX = int(i % width);
                            firstY = int(i / width);
                        }
                    }
                }
                EXPECT_GT(changed, 0) << int(p) << " lang " << lang << " question " << k + 1;
                // Antialiased edges of the plate's own border may be touched
                // by a letter's corner; a line off the plate touches hundreds.
                EXPECT_LE(offPlate, changed / 100)
                    << "profile " << int(p) << " lang " << lang << " question " << k + 1 << ": "
                    << offPlate << " of " << changed << " text pixels off the plate, first at "
                    << firstX << "," << firstY;
                // The buttons are drawn over the words, so none of a line may
                // reach under them.
                EXPECT_EQ(underButtons, 0)
                    << "profile " << int(p) << " lang " << lang << " question " << k + 1 << ": "
                    << underButtons << " text pixels under the buttons";
                box.setPopUpGenereted(false);
            }
        }
    }
}
