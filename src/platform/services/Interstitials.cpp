/*
 * Keeps one decoded picture in reserve: fetch() fills ready_, show() moves it to shown_, and
 * hide() empties shown_ and, with automatic fetching on, refills ready_. The folder is listed anew
 * whenever fetch() finds the reserve empty.
 */
#include "platform/services/Interstitials.h"

#include <algorithm>

#include "platform/Platform.h"

namespace platform {

namespace {

bool isPicture(const std::filesystem::path& p) {
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg";
}

}  // namespace

Interstitials::Interstitials(Platform& platform, std::filesystem::path folder,
                             std::function<void()> activate)
    : platform_(platform), folder_(std::move(folder)), activate_(std::move(activate)) {}

void Interstitials::init(bool autoFetch) {
    autoFetch_ = autoFetch;
    if (autoFetch_) fetch();
}

std::vector<std::filesystem::path> Interstitials::pictures() const {
    std::vector<std::filesystem::path> found;
    if (folder_.empty()) return found;
    const std::filesystem::path dir = platform_.files().appFolder() / folder_;
    std::error_code ec;
    // A missing or unreadable folder sets ec and gives an empty list instead of throwing.
    for (auto it = std::filesystem::directory_iterator(dir, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec) && isPicture(it->path())) found.push_back(it->path());
    }
    // Directory order is unspecified; sorting keeps the index used by fetch() steady while the
    // folder is unchanged.
    std::sort(found.begin(), found.end());
    return found;
}

void Interstitials::fetch() {
    if (ready_) return;
    const auto all = pictures();
    // A picture that does not decode is skipped; one full round finds the next good one.
    for (size_t tried = 0; tried < all.size() && !ready_; ++tried) {
        // next_ only grows and wraps here: with 3 pictures, next_ = 4 takes index 1. An empty list
        // never gets this far, so the modulo has no zero divisor.
        const auto& path = all[next_++ % all.size()];
        ready_ = platform_.decodeImageNow(path.string());
    }
}

void Interstitials::show() {
    if (showing_ || !ready_) return;
    shown_ = std::move(ready_);
    // A moved-from optional still holds a value; without the reset ready() would stay true and
    // fetch() would do nothing.
    ready_.reset();
    showing_ = true;
    if (listener_) listener_->adShowed();
}

void Interstitials::hide() {
    if (!showing_) return;
    // Cleared before the listener runs, so a hide() called from adHidden() returns at once.
    showing_ = false;
    shown_.reset();
    if (listener_) listener_->adHidden();
    if (autoFetch_) fetch();
    if (activate_) activate_();
}

void Interstitials::drawOver(Bitmap& frame) const {
    const Bitmap* shown = picture();
    if (!shown || shown->width() <= 0 || shown->height() <= 0) return;
    constexpr double kVeil = 0.7;
    frame.blendFill({0, 0, frame.width(), frame.height()}, 0x000000, kVeil);
    // An 800x800 picture on a 1280x720 frame: min(1.6, 0.9) = 0.9 gives 720x720 at (280, 0).
    const double scale = std::min(static_cast<double>(frame.width()) / shown->width(),
                                  static_cast<double>(frame.height()) / shown->height());
    const int w = static_cast<int>(shown->width() * scale);
    const int h = static_cast<int>(shown->height() * scale);
    frame.drawScaled(*shown, {(frame.width() - w) / 2, (frame.height() - h) / 2, w, h});
}

void Interstitials::tap() {
    if (showing_ && listener_) listener_->adClicked();
}

void Interstitials::back() {
    hide();
}

}  // namespace platform
