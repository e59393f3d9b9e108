#pragma once
#include <string>

namespace platform {

// True for an http:// or https:// address with a host and no spaces or
// control characters: the only kind the game may hand to a browser.
bool isWebAddress(const std::string& url);

}  // namespace platform
