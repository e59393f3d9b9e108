#pragma once
// Where the social client's results go: a message to show, an error to show,
// or a request to log in again. The canvas turns each into a dialog box.
#include <string>

class FacebookListener {
  public:
    virtual ~FacebookListener() = default;
    virtual void onDataRecieved(const std::string& message) = 0;
    virtual void onErrorRecieved(const std::string& message) = 0;
    virtual void loginRequired() = 0;
};
