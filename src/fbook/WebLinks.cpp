/*
 * Joins page addresses from a base and passes them to the platform; an empty base stays empty, so
 * openWebLink can still tell that no address was set.
 */
#include "fbook/WebLinks.h"

#include <iostream>

#include "platform/Platform.h"

void openWebLink(platform::Platform& platform, const std::string& url, const std::string& what) {
    if (url.empty()) {
        std::cerr << "Froth & Fame: no address is set for the " << what << "; nothing was opened\n";
        return;
    }
    platform.openUrl(url);
}

std::string moreGamesUrl(const std::string& apiUrl) {
    return apiUrl.empty() ? std::string() : apiUrl + "/games";
}

std::string socialPageUrl(const std::string& pageUrl) {
    return pageUrl.empty() ? std::string() : pageUrl + "?ref=ts&fref=ts";
}
