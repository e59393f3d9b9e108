#pragma once
// The platform without a window, a sound card or a wall clock: the real game
// runs on it in tests and in the developer tools. Time moves only when the
// caller advances it, chance comes from a seed, pictures decode on the next
// pump, and everything the game sends out (frames, sounds, addresses, errors)
// is kept for the caller to read. The same seed and the same input replay
// exactly.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/common/Chance.h"
#include "platform/headless/DecodeThreads.h"
#include "platform/headless/HeadlessHttp.h"
#include "platform/headless/PictureCache.h"
#include "platform/headless/RecordingSound.h"

namespace platform {

struct HeadlessOptions {
    ScreenSize screen{1280, 720};
    uint64_t seed = 1;
    std::filesystem::path appFolder;
    std::filesystem::path storageFolder;
    // When set, a sound file missing from the application folder fails to load
    // as on a device; by default every load succeeds, so that the game's
    // choice of sounds can be checked without baked audio.
    bool requireSoundFiles = false;
    // Shared by the platforms of one test that starts the game more than once.
    std::shared_ptr<PictureCache> pictureCache;
    // The file of the embedded face.
    std::filesystem::path embeddedFont = SYSTEM_EMBEDDED_FACE;
};

class HeadlessPlatform final : public Platform {
  public:
    explicit HeadlessPlatform(HeadlessOptions options);
    ~HeadlessPlatform() override;

    // Platform.
    ScreenSize fullScreenSize() const override { return options_.screen; }
    void setStageListener(StageListener* listener) override { listener_ = listener; }
    void present(const Bitmap& canvas) override;
    void exit(int status) override;
    bool exitRequested() const override { return exitRequested_; }
    int exitStatus() const override { return exitStatus_; }
    void keepAwake(bool on) override { keepAwake_ = on; }
    int64_t currentTimeMillis() override { return nowMs_; }
    double random() override { return chance_.next(); }
    void decodeImage(const std::string& path, DecodeDone done) override;
    std::optional<Bitmap> decodeImageNow(const std::string& path) override;
    Files& files() override { return files_; }
    TextEngine& text() override { return *text_; }
    Sound& sound() override { return sound_; }
    void openUrl(const std::string& url) override;
    void showFatalError(const std::string& message) override;
    // Completes every decode and answers every request made before this
    // call; those made by the completions wait for the next pump.
    void pumpEvents() override;
    Http& http() override { return http_; }

    // The virtual clock.
    void advance(int64_t ms) { nowMs_ += ms; }

    // Driving the stage as a device would, each call between frames.
    // One frame: pump, then the listener's frame handler.
    void frame();
    // Advances the clock by `ms`, then runs one frame.
    void step(int64_t ms);
    // Runs `count` frames `ms` apart.
    void run(int count, int64_t ms);
    void pointerDown(int x, int y);
    void pointerUp(int x, int y);
    void pointerMove(int x, int y);
    // Down and up at one point, as one finger tap between two frames.
    void tap(int x, int y);
    void keyDown(int keyCode);
    void keyUp(int keyCode);
    void pressBack();
    // Going to the background and back; a repeated call changes nothing, so
    // the listener sees the two strictly alternating.
    void deactivate();
    void activate();
    bool active() const { return active_; }

    // What the game sent out.
    const Bitmap& lastFrame() const { return lastFrame_; }
    int framesPresented() const { return framesPresented_; }
    int framesRun() const { return framesRun_; }
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    const std::vector<std::string>& refusedUrls() const { return refusedUrls_; }
    const std::vector<std::string>& fatalErrors() const { return fatalErrors_; }
    bool keepAwakeOn() const { return keepAwake_; }
    size_t pendingDecodes() const { return pending_.size(); }
    RecordingSound& recordingSound() { return sound_; }
    HeadlessHttp& network() { return http_; }

  private:
    // As many as the game has decodes in flight at most: one per loading chain.
    static constexpr int kDecodeThreads = 3;
    struct Decoded {
        std::optional<Bitmap> image;
        std::string error;
    };
    // A decode starts at once on one of the decoding threads; its completion
    // still waits for the next pump, so the game sees the same order and the
    // same frames as with decoding done in the pump.
    struct PendingDecode {
        std::future<Decoded> result;
        DecodeDone done;
    };

    HeadlessOptions options_;
    Files files_;
    std::unique_ptr<TextEngine> text_;
    RecordingSound sound_;
    HeadlessHttp http_;
    Chance chance_;
    int64_t nowMs_ = 0;
    StageListener* listener_ = nullptr;
    std::deque<PendingDecode> pending_;
    Bitmap lastFrame_;
    int framesPresented_ = 0;
    int framesRun_ = 0;
    bool exitRequested_ = false;
    int exitStatus_ = 0;
    bool keepAwake_ = false;
    bool active_ = true;
    std::vector<std::string> openedUrls_;
    std::vector<std::string> refusedUrls_;
    std::vector<std::string> fatalErrors_;
    // Last, so that no decode outlives what it was asked by.
    DecodeThreads decoders_{kDecodeThreads};
};

}  // namespace platform
