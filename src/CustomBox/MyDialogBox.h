#pragma once
// The plain modal box: centred text lines and one button (alert), two
// (question) or none. Opening one replaces an open one. The canvas owns the
// one instance and draws it over every screen.
#include <array>

#include "CustomBox/DialogBox.h"

// What a box closing may move on: the rate-us question answered no moves the
// match to its next level, whoever closes it.
class LevelAdvance {
  public:
    virtual ~LevelAdvance() = default;
    virtual void switchToNextLevel() = 0;
};

class MyDialogBox : public DialogBox {
  public:
    MyDialogBox(GameContext& ctx, int defaultFont);

    // Takes the background and the two button sheets; before this no box opens.
    void reInit() override;

    void Alert(std::optional<std::string> text);
    void Ask(std::optional<std::string> text);
    void None(std::optional<std::string> text);
    void checkWidth();
    void setPopUpGenereted(bool shown);

    void renderer() override;

    void setLevelAdvance(LevelAdvance* match) { match_ = match; }

    const platform::Bitmap* background = nullptr;
    // The two button sheets, and the buttons cut from them: the yes button
    // first, then the no button.
    const platform::Bitmap* yesButton = nullptr;
    const platform::Bitmap* noButton = nullptr;
    std::array<BoxButton, 2> dialogItems;

  private:
    std::vector<BoxButton*> buttonsInUse() override;
    void padLowBox() override;
    int buttonOverhang() const override;

    LevelAdvance* match_ = nullptr;
};
