#pragma once
// GameCanvas runs the game once the assets are in place. It owns everything
// that exists once per run below the application object (the drawing
// helpers, fonts, sound, pictures, texts, saved state, both dialog boxes and
// the two controllers), builds the GameContext that hands them down, and
// drives one frame at a time: key bits, the step of the current canvas
// state, and the drawing of the whole canvas with the open boxes on top.
//
// Canvas states: loading (pictures arrive), the opening's logo with the
// closed can, the rising froth, then the menus and the match for the rest
// of the run.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "CustomBox/DialogBoxWithIcon.h"
#include "CustomBox/MyDialogBox.h"
#include "database/GameRMS.h"
#include "fbook/SocialBoxes.h"
#include "game/shell/CanvasHost.h"
#include "game/shell/Controllers.h"
#include "game/shell/OutsideServices.h"
#include "interfaces/ActionEvent.h"
#include "interfaces/CanvasShared.h"
#include "interfaces/GameContext.h"
#include "interfaces/GameObject.h"
#include "locale/Locale.h"
#include "locale/UIMessageCodes.h"
#include "menu/MenuItem.h"
#include "resource/ResManager.h"
#include "tools/DVSoundManager.h"
#include "tools/Graphics.h"
#include "tools/Sprite1.h"
#include "tools/SystemFont.h"
#include "tools/UIFont.h"

struct Constants;
namespace platform {
class Platform;
}

class GameCanvas : public GameObject,
                   public ActionEvent,
                   public CanvasServices,
                   public FacebookListener,
                   public LevelAdvance {
  public:
    // Popup id of the pause menu's quit question.
    static constexpr int POPUP_ID_QUIT_TO_MENU = 1;
    // The menus always advance by this much per frame.
    static constexpr int MENU_STEP_MS = 90;
    // The froth and the logo move by this step per frame, whatever the time.
    static constexpr int FROTH_STEP = 80;

    // `filePath` is the asset folder in the private storage ("Res1/").
    GameCanvas(platform::Platform& platform, const Constants& constants, CanvasHost& host,
               std::unique_ptr<ControllerFactory> controllers, OutsideServices services,
               const std::string& filePath);
    ~GameCanvas() override;
    GameCanvas(const GameCanvas&) = delete;
    GameCanvas& operator=(const GameCanvas&) = delete;

    // One platform frame: nothing while in the background.
    void run();
    void processKey();
    void cycle(int deltaMs) override;
    void renderer() override;

    // Touches in screen pixels; the canvas adds the status-bar offset.
    void pointerPressed1(int x, int y);
    void pointerReleased1(int x, int y);
    void pointerDragged1(int x, int y);
    // How far the drag's latest move went: positive to the right, and
    // positive upward.
    int getXDirectionForPointerDragging() const { return pointerDraggedToX - pointerPressedX; }
    int getYDirectionForPointerDragging() const { return pointerPressedY - pointerDraggedToY; }
    // The back key, as the application object hands it on.
    void backKey();

    // Background and foreground.
    void hideNotify();
    void showNotify();
    void stop();
    void start();

    // CanvasServices.
    void startNewGame() override;
    void pauseGame() override;
    void showBonusCupPopUp() override;
    void splashSound() override {}
    void showAds() override;
    void rateUS() override;
    void moregame() override;
    void openYoutube() override;
    void openFacebookLikePage() override;
    void initPushNotification() override;
    // Push events: the token and a refusal mean nothing to the game; a
    // received push schedules the current reminder once more.
    void onToken(const std::string& token) {}
    void onError(const std::string& reason) {}
    void onPushReceived();
    // Readies the next interstitial (at start and each time one hides).
    void fetchAds();
    // The store rating page: the whole of the shipped link file.
    std::string getRateUslink() const;
    void quitApplication(int status) override;
    bool isPointedLSK(int x, int y) const override { return false; }
    bool isPointedRSK(int x, int y) const override { return false; }
    int socialLinkState() const override;

    // FacebookListener.
    void onDataRecieved(const std::string& message) override;
    void onErrorRecieved(const std::string& message) override;
    void loginRequired() override;
    // ActionEvent: nothing fires on the canvas itself.
    void onFire(MenuActor* item, int itemId) override {}
    // LevelAdvance: the rate-us question closed with no.
    void switchToNextLevel() override;

    // The play-time status posted to the social network.
    static std::string playTimeStatus(const Locale& locale, int seconds);
    void fbPost();

    // What the tools and tests read.
    GameContext& context() { return ctx_; }
    CanvasShared& shared() { return shared_; }
    const Constants& constants() const { return constants_; }
    Graphics& graphics() { return graphics_; }
    ResManager& res() { return *res_; }
    GameRMS& rms() { return rms_; }
    MyDialogBox& dialogBox() { return myDialogBox; }
    DialogBoxWithIcon& iconBox() { return dialogBoxWithIcon; }
    MatchController& gameWorld() { return *gameWorld_; }
    MenuController* gameMenu() { return gameMenu_.get(); }
    SocialClient& facebook() { return *services_.social; }
    DVSoundManager& music() { return sound_.getBGInstance(); }
    DVSoundManager& effects() { return sound_.getInstance(); }
    int canvasState() const { return shared_.canvasState; }
    int msSinceLastCycle() const { return msSinceLastCycle_; }

    // The twelve reminder texts, equally likely, and the one drawn last.
    static constexpr std::array<int, 12> pushNotifyTextArray = {
        UIMessageCodes::PUSH_NOTIFICATION_TEXT_1,  UIMessageCodes::PUSH_NOTIFICATION_TEXT_2,
        UIMessageCodes::PUSH_NOTIFICATION_TEXT_3,  UIMessageCodes::PUSH_NOTIFICATION_TEXT_4,
        UIMessageCodes::PUSH_NOTIFICATION_TEXT_5,  UIMessageCodes::PUSH_NOTIFICATION_TEXT_6,
        UIMessageCodes::PUSH_NOTIFICATION_TEXT_7,  UIMessageCodes::PUSH_NOTIFICATION_TEXT_8,
        UIMessageCodes::PUSH_NOTIFICATION_TEXT_9,  UIMessageCodes::PUSH_NOTIFICATION_TEXT_10,
        UIMessageCodes::PUSH_NOTIFICATION_TEXT_11, UIMessageCodes::PUSH_NOTIFICATION_TEXT_12};
    std::optional<std::string> pushTextStr;

    // The opening's fields (the main menu reads the froth through CanvasShared).
    int logoX = 0;
    int logoY = 0;
    int caneX = 0;
    int caneY = 0;
    bool isCaneOpen = false;
    bool play = false;
    bool isPlayedSound = false;
    bool isCmpnyLogo = false;
    int timeForFacebookPopup = 0;
    bool isFBpopupgenerated = false;

  private:
    void loadAllGameSound();
    void cycleLoading(int deltaMs);
    void showLoading();
    void initilize();
    void initCaneAnimation();
    void initHandAnimation();
    void cycleLogo(int deltaMs);
    void forthAnimation(int step);
    void paintLogo();
    void paintFroth();
    void cycleMyDialogBox();
    void cycleDialogBoxWithIcon();
    bool musicAllowed();
    void playTitleMusic();
    bool answersOutsideMatch() const;
    void closeLoginQuestion(bool yes);
    bool answerSocialBoxInMatch();
    void playMatchMusic();
    // The back key's answer to an open box with buttons; false when none shows.
    bool answerWithBackKey();
    int toLayoutY(int y) const;
    void activateDirectionKeys(int x, int y);

    platform::Platform& platform_;
    const Constants& constants_;
    CanvasHost& host_;
    std::unique_ptr<ControllerFactory> factory_;
    OutsideServices services_;

    std::unique_ptr<ResManager> res_;
    Graphics graphics_;
    SystemFontManager systemFontManager_;
    SystemFont systemFont_;
    UIFont uiFont_;
    GameRMS rms_;
    // Read before the texts, which follow the saved language.
    int langIndex_;
    Locale locale_;
    SoundManagers sound_;
    CanvasShared shared_;
    GameContext ctx_;
    MyDialogBox myDialogBox;
    DialogBoxWithIcon dialogBoxWithIcon;
    // The boxes the social client opens itself while linking.
    DialogSocialBoxes socialBoxes_;
    // The text of the last alert a social reply opened: the match closes
    // alerts without music, so the canvas restarts it for these.
    std::optional<std::string> socialAlert_;
    std::unique_ptr<MatchController> gameWorld_;
    std::unique_ptr<MenuController> gameMenu_;

    // Frame timing.
    int64_t lastCycleTime = 0;
    int msSinceLastCycle_ = 0;

    // Touch.
    int pointerPressedX = 0;
    int pointerPressedY = 0;
    int pointerDraggedToX = 0;
    int pointerDraggedToY = 0;
    int prevXDirectionResponseKey = 0;
    int prevYDirectionResponseKey = 0;

    // Opening.
    const platform::Bitmap* logo = nullptr;
    const platform::Bitmap* cane = nullptr;
    std::unique_ptr<Sprite1> caneSprite;
    std::shared_ptr<MenuItem> handItem;
    double speed = 0;
    double speed1 = 0;
    bool isok = true;
};
