#pragma once
// The developer tools' --screen option: a device screen size "WxH", checked
// as the command line is parsed, so a bad one ends the tool with its usage
// error like any other bad option.
#include <CLI/CLI.hpp>
#include <string>

#include "drive/Driver.h"

inline const CLI::Validator kScreenSizeOption(
    [](std::string& text) {
        return Driver::parseScreenSize(text)
                   ? std::string()
                   : "wants a size such as 1280x720, not \"" + text + "\"";
    },
    "WxH");
