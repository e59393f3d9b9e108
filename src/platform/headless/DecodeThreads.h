#pragma once
// The headless platform's picture decoding threads. They are started with
// the first job and kept for the platform's life: a thread started for each
// picture costs, on a busy machine, as much as decoding a small picture, and
// the loading screen asks for hundreds of them one after another.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class DecodeThreads {
  public:
    explicit DecodeThreads(int count) : count_(count) {}
    // Finishes the jobs being run; those still queued are dropped.
    ~DecodeThreads();
    DecodeThreads(const DecodeThreads&) = delete;
    DecodeThreads& operator=(const DecodeThreads&) = delete;

    // Runs `job` on one of the threads, jobs in the order they were posted.
    void post(std::function<void()> job);

  private:
    void work(const std::stop_token& stop);

    const int count_;
    std::mutex mutex_;
    std::condition_variable_any ready_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::jthread> threads_;
};

}  // namespace platform
