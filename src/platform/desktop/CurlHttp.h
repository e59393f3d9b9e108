#pragma once
// HTTP over libcurl's multi interface on one worker thread: any number of
// requests in flight, none of them on the game thread. Answers wait in a
// queue until drain() runs them on the game thread; `wake` tells a sleeping
// frame loop that one is there. Redirects are reported, not followed.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/Http.h"

namespace platform {

class CurlHttp final : public Http {
  public:
    explicit CurlHttp(std::function<void()> wake);
    // Stops the worker; unanswered requests are dropped, never answered.
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    void send(HttpRequest request, HttpDone done) override;
    // Runs the answers that are ready, on the calling thread; returns how many.
    int drain();

  private:
    struct Job {
        HttpRequest request;
        HttpDone done;
    };
    struct Answer {
        HttpDone done;
        HttpResponse response;
    };
    void work(const std::stop_token& stop);
    void answer(HttpDone done, HttpResponse response);

    std::function<void()> wake_;
    std::mutex mutex_;
    std::deque<Job> jobs_;
    std::deque<Answer> answers_;
    void* multi_ = nullptr;  // CURLM*, owned by this object
    std::jthread thread_;
};

}  // namespace platform
