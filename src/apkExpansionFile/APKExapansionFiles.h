#pragma once
// The bridge to the maker's own asset extension: it sends the extension a
// message ("Zip File") and turns the extension's status reports into an
// APKCompleteEvent naming the folder that holds the pictures, or an exit.
//
// The extension itself lies outside the game; `AssetExtension` is the
// native side as the game sees it. `BakedFolderExtension` stands in for it
// on the desktop: it reports the baked picture folder of the set in force.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

struct APKCompleteEvent {
    static constexpr const char* APK_COMPLETE = "APKcomplete";
    std::string type = APK_COMPLETE;
    // Named texts; the bridge fills only "getExternalStorageDirectory".
    std::map<std::string, std::string> params;
};

// The native side: called by function name with a text argument, it answers
// with status events (a code text and a level text).
class AssetExtension {
  public:
    using StatusHandler = std::function<void(const std::string& code, const std::string& level)>;
    virtual ~AssetExtension() = default;
    virtual void setStatusHandler(StatusHandler handler) = 0;
    virtual void call(const std::string& function, const std::string& argument) = 0;
};

// Answers "notify" with one "COMPLETE" report whose level text holds the
// folder, URL-encoded, or with "EXIT" when the folder does not exist.
class BakedFolderExtension : public AssetExtension {
  public:
    explicit BakedFolderExtension(std::string folder) : folder_(std::move(folder)) {}
    void setStatusHandler(StatusHandler handler) override { handler_ = std::move(handler); }
    void call(const std::string& function, const std::string& argument) override;

  private:
    std::string folder_;
    StatusHandler handler_;
};

class APKExapansionFiles {
  public:
    static constexpr const char* EXTENSION_ID = "com.dorvane.apkExpansionFile";

    APKExapansionFiles(std::unique_ptr<AssetExtension> context,
                       std::function<void(const APKCompleteEvent&)> onComplete,
                       std::function<void(const std::string& reason)> onExit);

    // Sends `message` (absent = empty) to the extension's "notify".
    void expansionFilesDelivered(const std::optional<std::string>& message);
    // The extension's report: "COMPLETE" dispatches the event, "EXIT" quits
    // (its level text says why),
    // anything else does nothing. An unreadable report dispatches nothing.
    void onStatus(const std::string& code, const std::string& level);

  private:
    std::unique_ptr<AssetExtension> context_;
    std::function<void(const APKCompleteEvent&)> onComplete_;
    std::function<void(const std::string&)> onExit_;
};

// Form encoding of HTML forms: "a=1&b=x%2Fy" into pairs; nullopt when a
// percent sign is not followed by two hex digits.
std::optional<std::map<std::string, std::string>> decodeUrlVariables(const std::string& text);
std::string encodeUrlComponent(const std::string& text);
