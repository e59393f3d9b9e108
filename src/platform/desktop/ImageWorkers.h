#pragma once
// Decodes pictures on worker threads and hands each result back to the game
// thread: a finished job waits in a queue until drain() runs it there, and
// `wake` is called (from the worker) so that a sleeping frame loop notices.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Platform.h"

namespace platform {

class ImageWorkers {
  public:
    ImageWorkers(int threads, std::function<void()> wake);
    // Stops the workers; jobs not yet delivered are dropped, never run.
    ~ImageWorkers();
    ImageWorkers(const ImageWorkers&) = delete;
    ImageWorkers& operator=(const ImageWorkers&) = delete;

    void decode(const std::string& path, DecodeDone done);
    // Runs the completions that are ready, on the calling thread; returns how many.
    int drain();
    // Jobs asked for and not yet delivered.
    int outstanding() const;

  private:
    struct Job {
        std::string path;
        DecodeDone done;
    };
    struct Result {
        DecodeDone done;
        std::optional<Bitmap> image;
        std::string error;
    };
    void work(const std::stop_token& stop);

    std::function<void()> wake_;
    mutable std::mutex mutex_;
    std::condition_variable_any ready_;
    std::deque<Job> jobs_;
    std::deque<Result> results_;
    int outstanding_ = 0;
    std::vector<std::jthread> threads_;
};

}  // namespace platform
