#pragma once
// Opening the maker's pages in the system browser. An address that is not
// set opens nothing and says so on stderr, so an owner sees what is missing.
#include <string>

namespace platform {
class Platform;
}

// Opens `url` unless it is empty; `what` names the link in the message.
void openWebLink(platform::Platform& platform, const std::string& url, const std::string& what);

// The more-games page: the web service's base address followed by "/games".
std::string moreGamesUrl(const std::string& apiUrl);
// The social page with the query the maker's page expects.
std::string socialPageUrl(const std::string& pageUrl);
