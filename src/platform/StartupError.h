#pragma once
// A failure at start: what is wrong and which file. The application shows
// it in a message box and exits non-zero. It sits at the bottom of the
// layers so that every one of them, the services included, can raise it.
#include <stdexcept>
#include <string>

class StartupError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
