#pragma once
// A failure at start: what is wrong and which file. The application shows
// it in a message box and exits non-zero.
#include <stdexcept>
#include <string>

class StartupError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
