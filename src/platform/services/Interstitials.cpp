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
    for (auto it = std::filesystem::directory_iterator(dir, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec) && isPicture(it->path())) found.push_back(it->path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

void Interstitials::fetch() {
    if (ready_) return;
    const auto all = pictures();
    // A picture that does not decode is skipped; one full round finds the next good one.
    for (size_t tried = 0; tried < all.size() && !ready_; ++tried) {
        const auto& path = all[next_++ % all.size()];
        ready_ = platform_.decodeImageNow(path.string());
    }
}

void Interstitials::show() {
    if (showing_ || !ready_) return;
    shown_ = std::move(ready_);
    ready_.reset();
    showing_ = true;
    if (listener_) listener_->adShowed();
}

void Interstitials::hide() {
    if (!showing_) return;
    showing_ = false;
    shown_.reset();
    if (listener_) listener_->adHidden();
    if (autoFetch_) fetch();
    if (activate_) activate_();
}

void Interstitials::tap() {
    if (showing_ && listener_) listener_->adClicked();
}

void Interstitials::back() {
    hide();
}

}  // namespace platform
