#include "android_google_singleapk/android_google_singleapk.h"

#include <cstdlib>
#include <iostream>

#include "android_google_singleapk/AssetFiles.h"
#include "apkExpansionFile/APKExapansionFiles.h"
#include "game/match/Gameworld.h"
#include "game/shell/ConnectedServices.h"
#include "game/shell/Controllers.h"
#include "game/shell/GameCanvas.h"
#include "game/table/Ball.h"
#include "game/table/Player.h"
#include "locale/Locale.h"
#include "platform/StartupError.h"

namespace fs = std::filesystem;

android_google_singleapk::android_google_singleapk(
    platform::Platform& platform, std::unique_ptr<ControllerFactory> controllers,
    std::unique_ptr<platform::ReminderArmer> reminderArmer)
    : platform_(platform),
      controllers_(std::move(controllers)),
      signOn_(platform::DesktopSignOn::fromEnvironment()),
      reminderArmer_(std::move(reminderArmer)),
      traceStates_(std::getenv("FROTH_TRACE_STATES") != nullptr) {
    // The data folder holds the storage folder, the saved records and the
    // settings overrides; a second copy on it stops here, before it has read
    // or written anything there.
    const fs::path dataFolder = platform.files().storageFolder().parent_path();
    lock_ = platform::InstanceLock::take(dataFolder);
    if (!lock_.held()) {
        constants_ = std::make_unique<Constants>();
        platform.setStageListener(this);
        fail(lock_.state() == platform::InstanceLock::State::Taken
                 ? "the game is already running: another copy holds " + lock_.file().string()
                 : "cannot lock the data folder with " + lock_.file().string() + ": " +
                       lock_.error());
        return;
    }
    try {
        settings_ = Settings::load(platform.files().appFolder(), dataFolder);
        // The loading screen's caption is the embedded face's first text.
        if (auto failure = platform.text().embeddedFaceFailure()) throw StartupError(*failure);
        initConstants();
        loading_.initLoadingBg(platform, *constants_);
        loading_.drawLoadingBg(platform, *constants_);
    } catch (const StartupError& e) {
        constants_ = std::make_unique<Constants>();
        fail(e.what());
    }
    platform.setStageListener(this);
}

android_google_singleapk::~android_google_singleapk() {
    platform_.setStageListener(nullptr);
}

void android_google_singleapk::initConstants() {
    const platform::ScreenSize screen = platform_.fullScreenSize();
    constants_ = std::make_unique<Constants>(makeConstantsForScreen(screen.width, screen.height));
}

void android_google_singleapk::fail(const std::string& message) {
    if (failed_) return;
    failed_ = true;
    running_ = false;
    // What a failed start copied is of no use to the next one, which copies
    // again; a second copy of the game leaves the first one's folder alone.
    if (lock_.held()) deleteDirectory();
    platform_.showFatalError(message);
    platform_.exit(FAILURE_STATUS);
}

fs::path android_google_singleapk::tempFolder() const {
    return platform_.files().storageFolder() / TEMP_FOLDER_NAME;
}

fs::path android_google_singleapk::obbFile() const {
    const std::string& pkg = settings_.packageName;
    return fs::path(settings_.externalStorageRoot) / "Android" / "obb" / pkg /
           ("main." + std::to_string(MAIN_VERSION) + "." + pkg + ".obb");
}

// ---- Frames -------------------------------------------------------------------

void android_google_singleapk::onEnterFrame() {
    if (failed_) return;
    try {
        loading_.animateSprite(platform_.currentTimeMillis(), *constants_);
        if (!addedToStage_) {
            // The loading screen is shown once before the blocking copy.
            addedToStage_ = true;
            present();
            onAddedToStage();
            return;
        }
        if (gameCanvas_ && running_) gameCanvas_->run();
        present();
        traceState();
    } catch (const std::exception& e) {
        fail(e.what());
    }
}

void android_google_singleapk::present() {
    const Constants& c = *constants_;
    if (gameCanvas_ && adShowing()) {
        // The paused game's last frame, with the interstitial over it.
        frame_ = gameCanvas_->graphics().canvas();
        interstitials_->drawOver(frame_);
        return platform_.present(frame_);
    }
    if (gameCanvas_) {
        const platform::Bitmap& canvas = gameCanvas_->graphics().canvas();
        if (!loading_.anyShown()) return platform_.present(canvas);
        frame_ = canvas;
    } else if (frame_.width() != static_cast<int>(c.CANVAS_WIDTH) ||
               frame_.height() != c.MIDLET_HEIGHT) {
        frame_ = platform::Bitmap(static_cast<int>(c.CANVAS_WIDTH), c.MIDLET_HEIGHT, 0xFF000000u);
    }
    loading_.drawOver(frame_);
    platform_.present(frame_);
}

void android_google_singleapk::traceState() {
    if (!traceStates_ || !gameCanvas_) return;
    if (gameCanvas_->canvasState() != tracedState_) {
        tracedState_ = gameCanvas_->canvasState();
        std::cerr << "froth: canvas state " << tracedState_ << std::endl;
    }
    const bool box =
        gameCanvas_->dialogBox().isPopUpGenerated() || gameCanvas_->iconBox().isPopUpGenerated();
    if (box != tracedBox_) {
        tracedBox_ = box;
        std::cerr << "froth: box " << (box ? "open" : "closed") << std::endl;
    }
    if (gameCanvas_->canvasState() == constants_->CANVAS_STATE_IN_GAME) traceMatch();
}

// In a match: each new match state, each second of the clock and, while the
// player's ball flies, its position every frame, each with the time in ms.
void android_google_singleapk::traceMatch() {
    Gameworld* world = realGameworld(gameCanvas_->gameWorld());
    if (!world) return;
    const int64_t now = platform_.currentTimeMillis();
    if (world->state != tracedMatch_.state) {
        tracedMatch_.state = world->state;
        std::cerr << "froth: match state " << world->state << std::endl;
    }
    if (world->timeLeft != tracedMatch_.clock) {
        tracedMatch_.clock = world->timeLeft;
        std::cerr << "froth: clock " << world->timeLeft << " at " << now << std::endl;
    }
    Player* user = world->user();
    if (user && user->getBall().throwBall) {
        const Ball& ball = user->getBall();
        std::cerr << "froth: ball " << ball.getXBall() << " " << ball.getYBall() << " at " << now
                  << std::endl;
    }
}

// ---- Assets -------------------------------------------------------------------

platform::ExpansionRequest android_google_singleapk::expansionRequest() const {
    platform::ExpansionRequest request;
    request.publicKey = settings_.publicKey;
    request.mainVersion = std::to_string(MAIN_VERSION);
    // Only the set that is copied is unpacked.
    request.unpackOnly = constants_->GAME_RESOURCE_PATH;
    return request;
}

void android_google_singleapk::onAddedToStage() {
    std::error_code ec;
    if (fs::exists(obbFile(), ec)) {
        platform::DesktopExpansionFiles service(settings_.externalStorageRoot,
                                                settings_.packageName,
                                                platform_.files().storageFolder());
        service.request(
            expansionRequest(), [this](const fs::path& output) { onCompleteObbFile(output); },
            [](const std::string& reason) { throw StartupError(reason); });
        return;
    }
    const fs::path baked = platform_.files().appFolder() / settings_.bakedPicturesFolder /
                           constants_->GAME_RESOURCE_PATH;
    APKExapansionFiles bridge(
        std::make_unique<BakedFolderExtension>(baked.string()),
        [this](const APKCompleteEvent& e) {
            onCompleteZipFile(e.params.at("getExternalStorageDirectory"));
        },
        [](const std::string& reason) {
            throw StartupError("the asset extension found no pictures: " + reason);
        });
    bridge.expansionFilesDelivered("Zip File");
}

void android_google_singleapk::onCompleteObbFile(const fs::path& outputFolder) {
    std::error_code ec;
    // Taken only while the main file still exists.
    const bool taken = fs::exists(obbFile(), ec);
    try {
        if (taken)
            assetfiles::copyInto(outputFolder / constants_->GAME_RESOURCE_PATH, tempFolder());
    } catch (const StartupError&) {
        assetfiles::deleteDirectory(outputFolder);
        throw;
    }
    // The unpacked archive is only the way to the copy: it goes once copied,
    // so that the storage holds the pictures in "Res1" alone, and only while
    // they load.
    assetfiles::deleteDirectory(outputFolder);
    if (taken) onCompleteCopy();
}

void android_google_singleapk::onCompleteZipFile(const std::string& folder) {
    fs::path source(folder);
    if (source.is_relative()) source = platform_.files().appFolder() / source;
    copyInto(source);
}

void android_google_singleapk::copyInto(const fs::path& source) {
    assetfiles::copyInto(source, tempFolder());
    onCompleteCopy();
}

void android_google_singleapk::onCompleteCopy() {
    filePath_ = std::string(TEMP_FOLDER_NAME) + "/";
    loading_.removeBackground();
    loading_.removeCopyrightText();
    initConstants();
    interstitials_ = std::make_unique<platform::Interstitials>(
        platform_, settings_.interstitialFolder, [this] { doActivate(); });
    interstitials_->setListener(this);
    SocialSettings social;
    social.apiUrl = settings_.apiUrl;
    social.registerationUrl = settings_.registerationUrl;
    social.socialAppId = settings_.socialAppId;
    social.facebookIdPlaceholder = settings_.facebookIdPlaceholder;
    // The social client asks for texts only when a reply comes, by which
    // time the canvas and its text table exist.
    auto text = [this](int id) {
        return gameCanvas_ ? gameCanvas_->context().locale.getText(id) : std::string();
    };
    OutsideServices services = connectServices(
        {platform_, signOn_, reminderArmer_.get(), *interstitials_, std::move(social), text});
    gameCanvas_ = std::make_unique<GameCanvas>(
        platform_, *constants_, *this, std::move(controllers_), std::move(services), filePath_);
    running_ = true;
}

void android_google_singleapk::deleteDirectory() {
    // Removing hundreds of files can take a long while on a busy disk, and
    // the logo need not wait for it: the folder is moved aside at once and
    // emptied in the background. A folder left aside by a run that ended
    // mid-removal is in the way of the move; then this one goes here.
    const fs::path folder = tempFolder();
    fs::path aside = folder;
    aside += ".old";
    std::error_code ec;
    fs::rename(folder, aside, ec);
    if (ec) assetfiles::deleteDirectory(folder);
    removal_ = std::async(std::launch::async, [aside] { assetfiles::deleteDirectory(aside); });
}

void android_google_singleapk::removeLoadingOverlays() {
    loading_.removeAll();
    // From now on the canvas is shown as it is, and an interstitial makes a
    // frame of its own when one shows.
    frame_ = {};
}

void android_google_singleapk::drawLoadingSprite() {
    loading_.drawLoadingSprite(platform_, *constants_);
}

void android_google_singleapk::stepHighlight() {
    loading_.animateSprite(platform_.currentTimeMillis(), *constants_);
}

// ---- Input and focus ------------------------------------------------------------

// While an interstitial shows, the touches and the back key are its own.
void android_google_singleapk::onPointerDown(int x, int y) {
    if (gameCanvas_ && !failed_ && !adShowing()) gameCanvas_->pointerPressed1(x, y);
}

void android_google_singleapk::onPointerUp(int x, int y) {
    if (adShowing()) return interstitials_->tap();
    if (gameCanvas_ && !failed_) gameCanvas_->pointerReleased1(x, y);
}

void android_google_singleapk::onPointerMove(int x, int y) {
    if (gameCanvas_ && !failed_ && !adShowing()) gameCanvas_->pointerDragged1(x, y);
}

void android_google_singleapk::onKeyDown(int keyCode) {
    stageKeyUpHandler(keyCode);
}

void android_google_singleapk::stageKeyUpHandler(int keyCode) {
    if (keyCode != platform::KEY_BACK || failed_) return;
    if (adShowing()) return interstitials_->back();
    // Before the canvas runs the back key leaves the application, as a device's would.
    if (!gameCanvas_) return platform_.exit(0);
    gameCanvas_->backKey();
}

void android_google_singleapk::onDeactivate() {
    doDeactivate();
}

void android_google_singleapk::onActivate() {
    doActivate();
}

void android_google_singleapk::doDeactivate() {
    if (!gameCanvas_ || failed_) return;
    platform_.keepAwake(false);
    gameCanvas_->hideNotify();
    running_ = false;
    gameCanvas_->shared().isAdsShowing = false;
}

void android_google_singleapk::doActivate() {
    // The game comes back when the interstitial hides, not before.
    if (!gameCanvas_ || failed_ || gameCanvas_->shared().isAdsShowing || adShowing()) return;
    platform_.keepAwake(true);
    gameCanvas_->showNotify();
    // A box still waiting to be drawn (the login confirmation) shows from the next frame.
    gameCanvas_->dialogBox().timeDelayToRender = 0;
    running_ = true;
}

// ---- Interstitials ------------------------------------------------------------

void android_google_singleapk::adShowed() {
    if (!gameCanvas_) return;
    gameCanvas_->shared().isAdsShowing = true;
    doDeactivate();
}

void android_google_singleapk::adClicked() {
    interstitials_->hide();
}

void android_google_singleapk::adHidden() {
    if (gameCanvas_) gameCanvas_->fetchAds();
}
