/*
 * Lets a caller drive the stage by hand: it moves a virtual clock, injects input and runs frames,
 * while what the game sends out lands in members. A decode starts on a worker thread, but its
 * result passes through a future that pumpEvents() waits on, so callbacks run on the pumping
 * thread in the order of the requests. Within a frame, HTTP answers come first, then pictures,
 * then the frame handler.
 */
#include "platform/headless/HeadlessPlatform.h"

#include "platform/common/ImageDecode.h"
#include "platform/common/Url.h"

namespace platform {

// The clock lambda reads nowMs_, which is initialised after sound_; this works because the sound's
// constructor stores the lambda without calling it.
HeadlessPlatform::HeadlessPlatform(HeadlessOptions options)
    : options_(std::move(options)),
      files_(options_.appFolder, options_.storageFolder),
      text_(makeTextEngine(options_.embeddedFont)),
      sound_([this] { return nowMs_; },
             options_.requireSoundFiles
                 ? std::function<bool(const std::string&)>(
                       [this](const std::string& path) { return files_.existsApp(path); })
                 : nullptr),
      chance_(options_.seed) {
    initImageCodecs();
    reportFileSizeLimitAsError();
}

HeadlessPlatform::~HeadlessPlatform() = default;

void HeadlessPlatform::present(const Bitmap& canvas) {
    lastFrame_ = canvas;
    ++framesPresented_;
}

void HeadlessPlatform::exit(int status) {
    // The first status is kept; a later call cannot replace it.
    if (exitRequested_) return;
    exitRequested_ = true;
    exitStatus_ = status;
}

void HeadlessPlatform::decodeImage(const std::string& path, DecodeDone done) {
    // A packaged_task can only be moved, while std::function needs a copyable callable, hence the
    // shared_ptr. Path and cache are captured by value because the job may run after this call has
    // returned.
    auto decode =
        std::make_shared<std::packaged_task<Decoded()>>([path, cache = options_.pictureCache]() {
            Decoded d;
            d.image = cache ? cache->decode(path, d.error) : decodeImageFile(path, d.error);
            return d;
        });
    pending_.push_back({decode->get_future(), std::move(done)});
    decoders_.post([decode] { (*decode)(); });
}

std::optional<Bitmap> HeadlessPlatform::decodeImageNow(const std::string& path) {
    std::string error;
    return decodeImageFile(path, error);
}

void HeadlessPlatform::openUrl(const std::string& url) {
    (isWebAddress(url) ? openedUrls_ : refusedUrls_).push_back(url);
}

void HeadlessPlatform::showFatalError(const std::string& message) {
    fatalErrors_.push_back(message);
}

void HeadlessPlatform::pumpEvents() {
    std::deque<PendingDecode> ready;
    ready.swap(pending_);
    http_.deliver();
    for (PendingDecode& d : ready) {
        // Blocks until the worker has finished this picture, so the pump that delivers it does not
        // depend on decoding speed.
        Decoded r = d.result.get();
        if (d.done) d.done(std::move(r.image), r.error);
    }
}

void HeadlessPlatform::frame() {
    pumpEvents();
    ++framesRun_;
    if (listener_) listener_->onEnterFrame();
}

void HeadlessPlatform::step(int64_t ms) {
    advance(ms);
    frame();
}

void HeadlessPlatform::run(int count, int64_t ms) {
    // The exit flag is tested before each step, so a frame that requests exit is the last: with
    // run(10, 40) and an exit in the third frame, the clock moves 120 ms, not 400.
    for (int i = 0; i < count && !exitRequested_; ++i) step(ms);
}

void HeadlessPlatform::pointerDown(int x, int y) {
    if (listener_) listener_->onPointerDown(x, y);
}

void HeadlessPlatform::pointerUp(int x, int y) {
    if (listener_) listener_->onPointerUp(x, y);
}

void HeadlessPlatform::pointerMove(int x, int y) {
    if (listener_) listener_->onPointerMove(x, y);
}

void HeadlessPlatform::tap(int x, int y) {
    pointerDown(x, y);
    pointerUp(x, y);
}

void HeadlessPlatform::keyDown(int keyCode) {
    if (listener_) listener_->onKeyDown(keyCode);
}

void HeadlessPlatform::keyUp(int keyCode) {
    if (listener_) listener_->onKeyUp(keyCode);
}

void HeadlessPlatform::pressBack() {
    keyDown(KEY_BACK);
    keyUp(KEY_BACK);
}

void HeadlessPlatform::deactivate() {
    if (!active_) return;
    active_ = false;
    if (listener_) listener_->onDeactivate();
}

void HeadlessPlatform::activate() {
    if (active_) return;
    active_ = true;
    if (listener_) listener_->onActivate();
}

}  // namespace platform
