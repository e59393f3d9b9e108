/*
 * Carries decode jobs to a pool of workers and brings the pictures back. decode() queues a path
 * with its completion, a worker decodes it with the lock released, and drain() later runs the
 * completion on its caller's thread. One mutex guards both queues and the outstanding count.
 */
#include "platform/desktop/ImageWorkers.h"

#include "platform/common/ImageDecode.h"

namespace platform {

ImageWorkers::ImageWorkers(int threads, std::function<void()> wake) : wake_(std::move(wake)) {
    initImageCodecs();
    for (int i = 0; i < threads; ++i) {
        threads_.emplace_back([this](std::stop_token stop) { work(stop); });
    }
}

ImageWorkers::~ImageWorkers() {
    for (auto& t : threads_) t.request_stop();
    ready_.notify_all();
    threads_.clear();  // joins
}

void ImageWorkers::decode(const std::string& path, DecodeDone done) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({path, std::move(done)});
        ++outstanding_;
    }
    ready_.notify_one();
}

void ImageWorkers::work(const std::stop_token& stop) {
    while (true) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            // The wait returns the predicate's value, so after a stop request a worker leaves only
            // once the queue is empty; destruction waits for queued pictures to be decoded.
            if (!ready_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
                endDecodeThread();
                return;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        Result result{std::move(job.done), std::nullopt, {}};
        result.image = decodeImageFile(job.path, result.error);
        {
            std::lock_guard lock(mutex_);
            results_.push_back(std::move(result));
        }
        if (wake_) wake_();
    }
}

int ImageWorkers::drain() {
    std::deque<Result> ready;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole queue lets completions run unlocked, so one may call decode() without
        // deadlock.
        ready.swap(results_);
        outstanding_ -= static_cast<int>(ready.size());
    }
    for (Result& r : ready) {
        if (r.done) r.done(std::move(r.image), r.error);
    }
    return static_cast<int>(ready.size());
}

int ImageWorkers::outstanding() const {
    std::lock_guard lock(mutex_);
    return outstanding_;
}

}  // namespace platform
