/*
 * Brings the name of the picture folder from the asset extension to the game as URL-encoded text.
 * A "notify" request goes to the extension, which answers through the status handler installed at
 * construction. A "COMPLETE" answer is decoded into pairs and passed on as an event; an "EXIT"
 * answer passes its reason on. BakedFolderExtension answers inside the call itself, so either
 * callback can run before expansionFilesDelivered returns.
 */
#include "apkExpansionFile/APKExapansionFiles.h"

#include <cctype>
#include <filesystem>

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> percentDecode(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%') {
            // "%2F" gives 2 * 16 + 15 = 47, a slash. An escape cut short by the end of the text
            // yields -1 here and fails like a bad digit.
            const int hi = i + 1 < s.size() ? hexValue(s[i + 1]) : -1;
            const int lo = i + 2 < s.size() ? hexValue(s[i + 2]) : -1;
            if (hi < 0 || lo < 0) return std::nullopt;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

}  // namespace

std::optional<std::map<std::string, std::string>> decodeUrlVariables(const std::string& text) {
    std::map<std::string, std::string> vars;
    std::size_t start = 0;
    // Empty text or a trailing "&" gives one empty pair, which is skipped; end + 1 then passes the
    // size and ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('&', start);
        if (end == std::string::npos) end = text.size();
        const std::string pair = text.substr(start, end - start);
        if (!pair.empty()) {
            const std::size_t eq = pair.find('=');
            auto name = percentDecode(pair.substr(0, eq));
            // Only the first "=" splits, so "a=b=c" gives a the value "b=c". Without one the value
            // is empty, and a repeated name keeps its last value.
            auto value = percentDecode(eq == std::string::npos ? "" : pair.substr(eq + 1));
            if (!name || !value) return std::nullopt;
            vars[*name] = *value;
        }
        start = end + 1;
    }
    return vars;
}

std::string encodeUrlComponent(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Unsigned, because isalnum must not get a negative value and c >> 4 must stay within 0 to 15.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~' || c == '/') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

void BakedFolderExtension::call(const std::string& function, const std::string& argument) {
    if (function != "notify" || argument != "Zip File" || !handler_) return;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder_, ec)) {
        handler_("EXIT", "missing " + folder_);
        return;
    }
    handler_("COMPLETE", "getExternalStorageDirectory=" + encodeUrlComponent(folder_));
}

APKExapansionFiles::APKExapansionFiles(std::unique_ptr<AssetExtension> context,
                                       std::function<void(const APKCompleteEvent&)> onComplete,
                                       std::function<void(const std::string&)> onExit)
    : context_(std::move(context)), onComplete_(std::move(onComplete)), onExit_(std::move(onExit)) {
    if (context_) {
        // The handler keeps this object's address, so the object must not move while the extension
        // can report.
        context_->setStatusHandler(
            [this](const std::string& code, const std::string& level) { onStatus(code, level); });
    }
}

void APKExapansionFiles::expansionFilesDelivered(const std::optional<std::string>& message) {
    if (context_) context_->call("notify", message.value_or(""));
}

void APKExapansionFiles::onStatus(const std::string& code, const std::string& level) {
    if (code == "COMPLETE") {
        auto vars = decodeUrlVariables(level);
        if (!vars) return;
        APKCompleteEvent event;
        event.params["getExternalStorageDirectory"] = (*vars)["getExternalStorageDirectory"];
        if (onComplete_) onComplete_(event);
    } else if (code == "EXIT") {
        if (onExit_) onExit_(level);
    }
}
