/*
 * Passes reminder and advertising calls on to the platform and puts together the set of services
 * the canvas works with. connectServices reads the device identifier once and gives the same one
 * to the social client and the analytics. The platform and the interstitials are held by
 * reference, so both must outlive the returned services.
 */
#include "game/shell/ConnectedServices.h"

#include "platform/Platform.h"
#include "platform/services/DeviceIdentity.h"
#include "platform/services/Interstitials.h"

void LocalReminderPush::scheduleReminder(const std::string& text, int delaySeconds) {
    reminders_.registerForPush();
    reminders_.scheduleReminder(text, delaySeconds);
}

void InterstitialAds::initAds() {
    // Fetching is the game's: the first one now, each next one when one hides.
    ads_.init(false);
    fetchAds();
}

void InterstitialAds::fetchAds() {
    ads_.fetch();
}

void InterstitialAds::showAds() {
    ads_.show();
}

OutsideServices connectServices(ServiceParts parts) {
    platform::Platform& platform = parts.platform;
    const std::string deviceId = platform::deviceIdentifier(platform.files());
    // The callback captures the platform itself and not parts, which is gone once this call
    // returns.
    Facebook::Outside outside{platform.http(), platform.files(), parts.signOn,
                              [&platform](const std::string& url) { platform.openUrl(url); },
                              std::move(parts.text)};
    OutsideServices services;
    services.social = std::make_unique<FacebookSocialClient>(std::make_unique<Facebook>(
        std::move(outside), std::move(parts.social), deviceId, Facebook::timeStampNow()));
    services.push = std::make_unique<LocalReminderPush>(platform.files(), parts.armer);
    services.ads = std::make_unique<InterstitialAds>(parts.interstitials);
    services.analytics =
        std::make_unique<ReportAnalytics>(platform.http(), platform.files(), deviceId);
    return services;
}
