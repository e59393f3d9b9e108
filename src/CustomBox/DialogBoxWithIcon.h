#pragma once
// The modal box with a picture beside its text, a replaceable background,
// text offsets, colour and size, a popup id by which its poller tells the
// question apart, and small or big buttons. An alert is dropped while a box
// of this kind is open; a question replaces it.
#include "CustomBox/DialogBox.h"

class DialogBoxWithIcon : public DialogBox {
  public:
    static constexpr int ALIGN_IMAGE_NONE = -1;
    static constexpr int ALIGN_IMAGE_LEFT = 0;
    static constexpr int ALIGN_IMAGE_RIGHT = 1;
    static constexpr int ALIGN_IMAGE_TOP = 2;
    static constexpr int ALIGN_IMAGE_BOTTOM = 3;
    static constexpr int NO_POPUP_ID = -1;

    DialogBoxWithIcon(GameContext& ctx, int defaultFont);
    // The pair in use points into this box.
    DialogBoxWithIcon(const DialogBoxWithIcon&) = delete;
    DialogBoxWithIcon& operator=(const DialogBoxWithIcon&) = delete;

    // Takes the default background and both button pairs.
    void reInit() override;

    // An offset of -1 means "automatic" and is kept as 0.
    void Alert(std::optional<std::string> text, int x = -1, int y = -1);
    void Ask(std::optional<std::string> text, int x = -1, int y = -1);
    void None(std::optional<std::string> text, int x = -1, int y = -1);
    void checkWidth();
    void setPopUpGenereted(bool shown);

    void renderer() override;

    // Set before the opening call; they act at once on an open box too.
    void setDialogImage(const platform::Bitmap* picture, int align);
    // Set after the opening call: the opening's sizing overwrites its size.
    void setBackground(const platform::Bitmap* picture);
    void setPopupId(int id) { popupId = id; }
    int getPopupId() const { return popupId; }
    void setFontColor(uint32_t rgb) { fontColor = rgb; }
    uint32_t getFontColor() const { return fontColor; }
    void setFontSize(int size) { fontSize = size; }
    int getFontSize() const { return fontSize; }

    int popupId = NO_POPUP_ID;
    int dialogboxTextX = 0;  // relative to the box's left edge; 0 = automatic
    int dialogboxTextY = 0;

    const platform::Bitmap* defaultBackground = nullptr;
    const platform::Bitmap* background = nullptr;
    const platform::Bitmap* imgDialogBox = nullptr;
    int widthImage = 0;
    int heightImage = 0;
    int alignment = ALIGN_IMAGE_NONE;
    int paddingX = 0;

    // The button sheets, small and big, and the two pairs cut from them.
    const platform::Bitmap* yesButton = nullptr;
    const platform::Bitmap* noButton = nullptr;
    const platform::Bitmap* yesButtonBig = nullptr;
    const platform::Bitmap* noButtonBig = nullptr;
    BoxButton dialogItemSmallYes;
    BoxButton dialogItemSmallNo;
    BoxButton dialogItemBigYes;
    BoxButton dialogItemBigNo;
    // The pair in use: the small one, or the big one on a box at least half
    // the canvas wide.
    BoxButton* dialogItemYes = &dialogItemSmallYes;
    BoxButton* dialogItemNo = &dialogItemSmallNo;

    // Where the last drawing started the text: the first line's top and the
    // lines' centre.
    double textStartY = 0;
    double textDialogboxX = 0;

  private:
    std::vector<BoxButton*> buttonsInUse() override;
    void padLowBox() override;
    int buttonOverhang() const override;
    void afterRelease(bool answered) override;
    void usePairFor(int boxWidth);
    void storeOffsets(int x, int y);
    bool musicStaysOnShowOrClose() const;
};
