#include "platform/desktop/DesktopPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "platform/common/Chance.h"
#include "platform/common/ImageDecode.h"
#include "platform/common/Url.h"
#include "platform/common/Viewport.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/ImageWorkers.h"
#include "platform/desktop/MixerSound.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFramesPerSecond = 60;
constexpr auto kFramePeriod = std::chrono::nanoseconds(1'000'000'000 / kFramesPerSecond);
// In the background nothing moves: wake ten times a second to see events.
constexpr auto kBackgroundPeriod = std::chrono::milliseconds(100);
constexpr int kMaxScreenSide = 16384;
constexpr int kMaxDecodeThreads = 4;
constexpr SDL_FingerID kNoFinger = -1;

std::string sdlError(const char* what) {
    return std::string(what) + ": " + SDL_GetError();
}

// What Mesa's GL calls itself when it rasterises on the processor, as it
// does on a virtual X server.
bool isSoftwareGl(const std::string& name) {
    static constexpr const char* kSoftware[] = {"llvmpipe", "softpipe", "swrast",
                                                "Software Rasterizer"};
    return std::any_of(std::begin(kSoftware), std::end(kSoftware),
                       [&](const char* word) { return name.find(word) != std::string::npos; });
}

// The GL renderer string behind one of SDL's GL renderers (its context is
// current once the renderer is made); empty for the others.
std::string glRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return "";
    if (std::string(info.name).rfind("opengl", 0) != 0) return "";
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

std::filesystem::path executableFolder() {
    char* base = SDL_GetBasePath();
    if (!base) return std::filesystem::current_path();
    std::filesystem::path folder(base);
    SDL_free(base);
    return folder;
}

DesktopError noDisplay(const std::string& why) {
    return DesktopError("Froth & Fame needs a display to open its window, and none was found (" +
                        why + "). Start it from a desktop session, or set DISPLAY.");
}

int decodeThreads() {
    const unsigned n = std::thread::hardware_concurrency();
    return std::clamp(static_cast<int>(n) - 1, 1, kMaxDecodeThreads);
}

}  // namespace

std::optional<ScreenSize> parseScreenSize(const std::string& text) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return std::nullopt;
    auto number = [](const std::string& s) -> std::optional<int> {
        if (s.empty() || s.size() > 5 ||
            !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return std::nullopt;
        }
        const int v = std::stoi(s);
        if (v <= 0 || v > kMaxScreenSide) return std::nullopt;
        return v;
    };
    const auto w = number(text.substr(0, x));
    const auto h = number(text.substr(x + 1));
    if (!w || !h) return std::nullopt;
    return ScreenSize{*w, *h};
}

std::filesystem::path defaultStorageFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::filesystem::path data;
    if (xdg && *xdg == '/') {
        data = xdg;
    } else {
        const char* home = std::getenv("HOME");
        data = std::filesystem::path(home && *home ? home : ".") / ".local" / "share";
    }
    return data / "froth-and-fame" / "storage";
}

// Everything SDL: the window and its renderer, the streaming texture that
// holds the last frame, the pointer and focus state, and the services.
struct DesktopPlatform::Impl {
    explicit Impl(const DesktopOptions& options);
    ~Impl();

    void handle(const SDL_Event& e);
    void handleWindow(const SDL_WindowEvent& e);
    void setActive(bool active);
    StagePoint toStage(double windowX, double windowY) const;
    void showFrame();
    void waitUntil(Clock::time_point deadline);
    void drainCompletions();

    ScreenSize stage;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    ScreenSize textureSize;
    bool haveFrame = false;
    Uint32 wakeEvent = 0;

    StageListener* listener = nullptr;
    bool active = true;
    bool mouseDown = false;
    SDL_FingerID finger = kNoFinger;
    bool exitRequested = false;
    int exitStatus = 0;

    Clock::time_point start = Clock::now();
    Chance chance{static_cast<uint64_t>(Clock::now().time_since_epoch().count())};
    std::unique_ptr<Files> files;
    std::unique_ptr<TextEngine> text;
    std::unique_ptr<MixerSound> sound;
    std::unique_ptr<ImageWorkers> workers;
    std::unique_ptr<CurlHttp> network;
};

DesktopPlatform::Impl::Impl(const DesktopOptions& options) {
    reportFileSizeLimitAsError();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A mouse is the mouse: it must not also arrive as a finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw noDisplay(SDL_GetError());
    // Without a display SDL falls back to drivers that show nothing; those
    // count only when asked for by name (the tests ask for "dummy").
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string chosen = driver ? driver : "";
    if (!std::getenv("SDL_VIDEODRIVER") && (chosen == "offscreen" || chosen == "dummy")) {
        SDL_Quit();
        throw noDisplay("no X11 or Wayland display");
    }
    stage = options.screen;
    ScreenSize windowSize = stage;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) {
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
            stage = nearestShape({mode.w, mode.h}, options.fullscreenSizes);
            // The window covers the display even where no window manager
            // makes it full-screen, so that the frame is scaled to fill it.
            windowSize = {mode.w, mode.h};
        }
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    auto openWindow = [&] {
        window =
            SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             windowSize.width, windowSize.height, flags);
        if (window) return;
        const std::string why = sdlError("cannot open the window");
        SDL_Quit();
        throw DesktopError("Froth & Fame " + why);
    };
    openWindow();
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    // A GL that draws on the processor gains nothing over SDL's own software
    // renderer, and Mesa's can abort when several windows share a virtual
    // X server. A renderer asked for by name (SDL_RENDER_DRIVER) is kept.
    if (renderer && !SDL_GetHint(SDL_HINT_RENDER_DRIVER) &&
        isSoftwareGl(glRendererName(renderer))) {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
        // A fresh window, so that no GL surface is left behind it.
        SDL_DestroyWindow(window);
        openWindow();
    }
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        const std::string why = sdlError("cannot draw into the window");
        SDL_DestroyWindow(window);
        SDL_Quit();
        throw DesktopError("Froth & Fame " + why);
    }
    wakeEvent = SDL_RegisterEvents(1);

    const std::filesystem::path app =
        options.appFolder.empty() ? executableFolder() : options.appFolder;
    const std::filesystem::path storage =
        options.storageFolder.empty() ? defaultStorageFolder() : options.storageFolder;
    std::error_code ec;
    std::filesystem::create_directories(storage, ec);
    files = std::make_unique<Files>(app, storage);
    text = makeTextEngine();
    sound = std::make_unique<MixerSound>(app);
    const Uint32 wake = wakeEvent;
    auto wakeLoop = [wake] {
        SDL_Event e{};
        e.type = wake;
        SDL_PushEvent(&e);
    };
    workers = std::make_unique<ImageWorkers>(decodeThreads(), wakeLoop);
    network = std::make_unique<CurlHttp>(wakeLoop);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

DesktopPlatform::Impl::~Impl() {
    // Join the worker threads before anything they might wake goes.
    network.reset();
    workers.reset();
    sound.reset();
    text.reset();
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
}

StagePoint DesktopPlatform::Impl::toStage(double windowX, double windowY) const {
    int pw = 0;
    int ph = 0;
    int ww = 0;
    int wh = 0;
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    SDL_GetWindowSize(window, &ww, &wh);
    return windowToStage(windowX, windowY, {ww, wh}, fitStage(stage, pw, ph), pw, ph, stage);
}

void DesktopPlatform::Impl::setActive(bool nowActive) {
    // Focus events may repeat; the game sees deactivate and activate alternate.
    if (nowActive == active) return;
    active = nowActive;
    if (!listener) return;
    if (active) {
        listener->onActivate();
    } else {
        listener->onDeactivate();
    }
}

void DesktopPlatform::Impl::handleWindow(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            setActive(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            setActive(false);
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            showFrame();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            exitRequested = true;
            break;
        default:
            break;
    }
}

void DesktopPlatform::Impl::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            // Closing the window ends the run from any state, with success.
            exitRequested = true;
            break;
        case SDL_WINDOWEVENT:
            handleWindow(e.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches also arrive as mouse events; they are counted once, as fingers.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (finger != kNoFinger || down == mouseDown) break;
            mouseDown = down;
            const StagePoint p = toStage(e.button.x, e.button.y);
            if (!listener) break;
            if (down) {
                listener->onPointerDown(p.x, p.y);
            } else {
                listener->onPointerUp(p.x, p.y);
            }
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown || !listener) break;
            {
                const StagePoint p = toStage(e.motion.x, e.motion.y);
                listener->onPointerMove(p.x, p.y);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // The first finger down is the pointer until it lifts; others are ignored.
            if (e.type == SDL_FINGERDOWN) {
                if (finger != kNoFinger || mouseDown) break;
                finger = e.tfinger.fingerId;
            } else if (e.tfinger.fingerId != finger) {
                break;
            }
            int ww = 0;
            int wh = 0;
            SDL_GetWindowSize(window, &ww, &wh);
            const StagePoint p = toStage(e.tfinger.x * ww, e.tfinger.y * wh);
            if (e.type == SDL_FINGERUP) finger = kNoFinger;
            if (!listener) break;
            if (e.type == SDL_FINGERDOWN) {
                listener->onPointerDown(p.x, p.y);
            } else if (e.type == SDL_FINGERUP) {
                listener->onPointerUp(p.x, p.y);
            } else {
                listener->onPointerMove(p.x, p.y);
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat) break;  // a held key is one press
            const SDL_Keycode k = e.key.keysym.sym;
            int code = 0;
            if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) code = KEY_BACK;
            if (k == SDLK_MENU || k == SDLK_APPLICATION) code = KEY_MENU;
            if (code == 0 || !listener) break;
            if (e.type == SDL_KEYDOWN) {
                listener->onKeyDown(code);
            } else {
                listener->onKeyUp(code);
            }
            break;
        }
        default:
            break;
    }
}

void DesktopPlatform::Impl::showFrame() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (haveFrame && texture) {
        int pw = 0;
        int ph = 0;
        SDL_GetRendererOutputSize(renderer, &pw, &ph);
        const Viewport v = fitStage(stage, pw, ph);
        // The canvas sits at the stage's top-left, unscaled in stage pixels.
        const bool whole = textureSize.width == stage.width && textureSize.height == stage.height;
        const SDL_Rect dst{
            v.x, v.y, whole ? v.w : static_cast<int>(std::lround(textureSize.width * v.scale)),
            whole ? v.h : static_cast<int>(std::lround(textureSize.height * v.scale))};
        SDL_RenderCopy(renderer, texture, nullptr, &dst);
    }
    SDL_RenderPresent(renderer);
}

void DesktopPlatform::Impl::drainCompletions() {
    workers->drain();
    // The outside services' answers come in between frames like the pictures.
    network->drain();
}

void DesktopPlatform::Impl::waitUntil(Clock::time_point deadline) {
    while (!exitRequested) {
        const auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero()) return;
        const int ms =
            static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(left).count());
        if (ms <= 0) {
            std::this_thread::sleep_for(left);
            return;
        }
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, ms)) {
            handle(e);
            while (SDL_PollEvent(&e)) handle(e);
        }
        drainCompletions();
    }
}

DesktopPlatform::DesktopPlatform(const DesktopOptions& options)
    : impl_(std::make_unique<Impl>(options)) {}

DesktopPlatform::~DesktopPlatform() = default;

int DesktopPlatform::run(StageListener& listener) {
    setStageListener(&listener);
    return run();
}

int DesktopPlatform::run() {
    Impl& s = *impl_;
    auto next = Clock::now();
    while (!s.exitRequested) {
        pumpEvents();
        if (s.exitRequested) break;
        if (s.listener) s.listener->onEnterFrame();
        // Showing the frame is not part of the frame's work: the game measures
        // its time step from the end of onEnterFrame.
        s.showFrame();
        const auto period = s.active ? Clock::duration(kFramePeriod) : kBackgroundPeriod;
        next += period;
        const auto now = Clock::now();
        // After a stall, start afresh rather than run frames back to back.
        if (now > next + period) next = now;
        s.waitUntil(next);
    }
    return s.exitStatus;
}

ScreenSize DesktopPlatform::fullScreenSize() const {
    return impl_->stage;
}

void DesktopPlatform::setStageListener(StageListener* listener) {
    impl_->listener = listener;
}

void DesktopPlatform::present(const Bitmap& canvas) {
    Impl& s = *impl_;
    if (canvas.empty()) return;
    if (!s.texture || s.textureSize.width != canvas.width() ||
        s.textureSize.height != canvas.height()) {
        if (s.texture) SDL_DestroyTexture(s.texture);
        // Premultiplied pixels over black are their colour channels as they
        // stand, so alpha is simply left out.
        s.texture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGB888,
                                      SDL_TEXTUREACCESS_STREAMING, canvas.width(), canvas.height());
        s.textureSize = {canvas.width(), canvas.height()};
        if (!s.texture) return;
        SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_NONE);
    }
    SDL_UpdateTexture(s.texture, nullptr, canvas.pixels(), canvas.width() * 4);
    s.haveFrame = true;
}

void DesktopPlatform::exit(int status) {
    if (impl_->exitRequested) return;
    impl_->exitRequested = true;
    impl_->exitStatus = status;
}

bool DesktopPlatform::exitRequested() const {
    return impl_->exitRequested;
}

int DesktopPlatform::exitStatus() const {
    return impl_->exitStatus;
}

void DesktopPlatform::keepAwake(bool on) {
    if (on) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

int64_t DesktopPlatform::currentTimeMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - impl_->start)
        .count();
}

double DesktopPlatform::random() {
    return impl_->chance.next();
}

void DesktopPlatform::decodeImage(const std::string& path, DecodeDone done) {
    impl_->workers->decode(path, std::move(done));
}

std::optional<Bitmap> DesktopPlatform::decodeImageNow(const std::string& path) {
    std::string error;
    return decodeImageFile(path, error);
}

Files& DesktopPlatform::files() {
    return *impl_->files;
}

TextEngine& DesktopPlatform::text() {
    return *impl_->text;
}

Sound& DesktopPlatform::sound() {
    return *impl_->sound;
}

Http& DesktopPlatform::http() {
    return *impl_->network;
}

bool DesktopPlatform::silent() const {
    return impl_->sound->silent();
}

void DesktopPlatform::openUrl(const std::string& url) {
    // Only web addresses reach the browser, and without a shell in between.
    if (!isWebAddress(url)) return;
    SDL_OpenURL(url.c_str());
}

void DesktopPlatform::showFatalError(const std::string& message) {
    std::cerr << "Froth & Fame: " << message << std::endl;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Froth & Fame", message.c_str(), impl_->window);
}

void DesktopPlatform::pumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) impl_->handle(e);
    impl_->drainCompletions();
}

}  // namespace platform
