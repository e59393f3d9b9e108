// The real menus and match behind the canvas's two controller interfaces,
// and the match's host: the canvas for pausing, interstitials and links, the
// menus for zone selection and their pictures.
#include "game/frontend/GameMenu.h"
#include "game/frontend/MenuKit.h"
#include "game/match/Gameworld.h"
#include "game/match/InGameButtons.h"
#include "game/match/LoseScreen.h"
#include "game/match/MatchHost.h"
#include "game/match/ResultScreen.h"
#include "game/match/ZoneIntroScreen.h"
#include "game/shell/Controllers.h"
#include "interfaces/GameContext.h"

namespace {

// Carries calls both ways: the controller methods forward to world_, and world_ calls back through
// MatchHost, which passes each request on to ctx_.services or to menu_. The menu is borrowed and
// may be absent, so every host method that uses it tests the pointer first.
class RealMatch : public MatchController, public MatchHost {
  public:
    // world_ receives *this while this object is still being built, and menu_ is initialised only
    // after it. Gameworld's constructor may therefore keep the host reference but must not call a
    // method that reads menu_.
    explicit RealMatch(GameContext& ctx) : ctx_(ctx), world_(ctx, *this) {}

    Gameworld& world() { return world_; }
    // RealMenu calls this with its own menu when it is built and with nullptr when it is
    // destroyed; no ownership passes.
    void setMenu(GameMenu* menu) { menu_ = menu; }

    // MatchController.
    void init() override { world_.init(); }
    void renderer() override { world_.renderer(); }
    void cycle(int deltaMs) override { world_.cycle(deltaMs); }
    void processKeys() override { world_.processKeys(); }
    void pointerPressed(int x, int y) override { world_.pointerPressed(x, y); }
    void pointerReleased(int x, int y) override { world_.pointerReleased(x, y); }
    void pointerDragged(int x, int y) override { world_.pointerDragged(x, y); }
    void cycleMyDialogBox() override { world_.cycleMyDialogBox(); }
    void cycleDialogBoxWithIcon() override { world_.cycleDialogBoxWithIcon(); }
    void switchToNextLevel() override { world_.switchToNextLevel(); }
    int state() const override { return world_.state; }
    // The buttons the developer tools can see: the zone intro's tab, the
    // pause and power buttons while playing, the result and lose screens'.
    std::vector<LiveButton> liveButtons() const override {
        std::vector<MenuButton> found;
        // The cast gives this const method a mutable view of the world. That is legal because
        // makeMatch creates the RealMatch as a non-const object.
        Gameworld& w = const_cast<Gameworld&>(world_);
        // One branch at most applies, so buttons of different screens never mix; a state outside
        // these four cases gives an empty list.
        if (w.state == MatchFields::STATE_MANAGER) {
            addLive(found, w.intro().playTab());
        } else if (w.isPlayState()) {
            addLive(found, w.pauseButton().button());
            addLive(found, w.powers().timeBonus());
            addLive(found, w.powers().autoClear());
        } else if (w.state == MatchFields::STATE_LEVEL_OVER) {
            for (MenuItem* item : w.result().shownButtons()) addLive(found, item);
        } else if (w.state == MatchFields::STATE_LOSE) {
            // The lose screen's items sit in smart pointers, so get() only lends each one for the
            // call.
            for (const auto& item : w.lose().buttons().items()) addLive(found, item.get());
        }
        std::vector<LiveButton> out;
        for (const MenuButton& b : found) out.push_back({b.id, b.bounds});
        return out;
    }

    // MatchHost: the canvas.
    void pauseGame() override { ctx_.services->pauseGame(); }
    void showAds() override { ctx_.services->showAds(); }
    void rateUS() override { ctx_.services->rateUS(); }
    void showBonusCupPopUp() override { ctx_.services->showBonusCupPopUp(); }

    // MatchHost: the menus, which exist from the end of loading on.
    void enterZoneSelection() override {
        // Without a menu the request is dropped, not queued for later.
        if (menu_) menu_->setScreenState(GameMenu::STATE_ZONE_SELECTION);
    }
    void setDefault() override {
        if (menu_) menu_->setDefault();
    }
    void setDefaultPosition(int zoneIndex) override {
        if (menu_) menu_->setDefaultPosition(zoneIndex);
    }
    void startZone() override {
        if (menu_) menu_->startZone();
    }
    // Without a menu the time reads as 0 and the setter below stores nothing, so a value set
    // before the menu is attached is lost.
    int64_t lasttimeSaved() const override { return menu_ ? menu_->lasttimeSaved : 0; }
    void setLasttimeSaved(int64_t ms) override {
        if (menu_) menu_->lasttimeSaved = ms;
    }
    bool isFromGameMenu() const override { return menu_ && menu_->isFromGameMenu; }
    void setIsFromGameMenu(bool value) override {
        if (menu_) menu_->isFromGameMenu = value;
    }
    // This and the picture getters below return nullptr while no menu is attached, so a caller has
    // to test the result before drawing.
    const platform::Bitmap* hallOfFameImage(int index) const override {
        return menu_ ? menu_->hallOfFameImage(index) : nullptr;
    }
    const platform::Bitmap* bonusImage(int index) const override {
        return menu_ ? menu_->bonusImage(index) : nullptr;
    }
    const platform::Bitmap* popupTimebonusImg() const override {
        return menu_ ? menu_->popupTimebonusImg() : nullptr;
    }
    const platform::Bitmap* popupAutoclrImg() const override {
        return menu_ ? menu_->popupAutoclrImg() : nullptr;
    }
    const platform::Bitmap* popupModelImg() const override {
        return menu_ ? menu_->popupModelImg() : nullptr;
    }
    const platform::Bitmap* imgHofWelcomeArrow() const override {
        return menu_ ? menu_->imgHofWelcomeArrow() : nullptr;
    }

  private:
    GameContext& ctx_;
    Gameworld world_;
    GameMenu* menu_ = nullptr;
};

// Owns the GameMenu by value and lends its address to the match. The match has to outlive this
// object, because the destructor still calls it.
class RealMenu : public MenuController {
  public:
    // The menu is handed over in the body, when menu_ is fully built, so the match never sees a
    // half-made one.
    RealMenu(GameContext& ctx, RealMatch& match) : match_(match), menu_(ctx, match.world()) {
        match_.setMenu(&menu_);
    }
    // The destructor body runs before menu_ is destroyed, so the match lets go of the pointer
    // while it is still valid and falls back to its no-menu answers.
    ~RealMenu() override { match_.setMenu(nullptr); }

    void init() override { menu_.init(); }
    void renderer() override { menu_.renderer(); }
    void cycle(int deltaMs) override { menu_.cycle(deltaMs); }
    void processKeys() override { menu_.processKeys(); }
    void pointerPressed(int x, int y) override { menu_.pointerPressed(x, y); }
    void pointerReleased(int x, int y) override { menu_.pointerReleased(x, y); }
    void pointerDragged(int x, int y) override { menu_.pointerDragged(x, y); }
    void setScreenState(int screen) override { menu_.setScreenState(screen); }
    int screenState() const override { return menu_.screenState(); }
    void pauseResume() override { menu_.pauseResume(); }
    void quitToMenu() override { menu_.quitToMenu(); }
    void resumeGame() override { menu_.resumeGame(); }
    // The main menu keeps no key-driven selection: Play is its first button.
    void setSelectedIndex(int index) override {}
    std::vector<LiveButton> liveButtons() const override {
        std::vector<LiveButton> out;
        for (const MenuButton& b : menu_.liveButtons()) out.push_back({b.id, b.bounds});
        return out;
    }

  private:
    RealMatch& match_;
    GameMenu menu_;
};

class RealControllers : public ControllerFactory {
  public:
    std::unique_ptr<MatchController> makeMatch(GameContext& ctx) override {
        return std::make_unique<RealMatch>(ctx);
    }
    std::unique_ptr<MenuController> makeMenu(GameContext& ctx, MatchController& match) override {
        // The cast is unchecked: `match` must come from makeMatch above, as another
        // MatchController would give undefined behaviour.
        return std::make_unique<RealMenu>(ctx, static_cast<RealMatch&>(match));
    }
};

}  // namespace

// The classes above are local to this file, so callers reach them through the factory returned
// here, which they own.
std::unique_ptr<ControllerFactory> makeGameControllers() {
    return std::make_unique<RealControllers>();
}

// Gives nullptr when `match` is some other MatchController. Otherwise the pointer is borrowed and
// lasts as long as the match does.
Gameworld* realGameworld(MatchController& match) {
    auto* real = dynamic_cast<RealMatch*>(&match);
    return real ? &real->world() : nullptr;
}
