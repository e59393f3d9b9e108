/*
 * Runs posted jobs on threads started on demand, one more with each post() until there are count_
 * of them. Jobs run with the lock released, so they may post others.
 */
#include "platform/headless/DecodeThreads.h"

#include "platform/common/ImageDecode.h"

namespace platform {

DecodeThreads::~DecodeThreads() {
    for (auto& t : threads_) t.request_stop();
    ready_.notify_all();
    threads_.clear();  // joins
}

void DecodeThreads::post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        if (static_cast<int>(threads_.size()) < count_)
            threads_.emplace_back([this](std::stop_token stop) { work(stop); });
    }
    ready_.notify_one();
}

void DecodeThreads::work(const std::stop_token& stop) {
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            // After a stop request this still returns true while jobs remain, so the queue is
            // emptied before the destructor's join completes.
            if (!ready_.wait(lock, stop, [this] { return !jobs_.empty(); })) break;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
    endDecodeThread();
}

}  // namespace platform
