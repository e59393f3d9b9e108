/*
 * Runs HTTP requests on a worker thread and hands the answers back through a queue. send() queues
 * a job and wakes the worker, which turns it into a Transfer, drives it with the multi handle and
 * queues the answer for drain(). One mutex guards both queues, and it is not held while callbacks
 * run. Apart from the wakeup call, the multi handle belongs to the worker while that runs.
 */
#include "platform/desktop/CurlHttp.h"

#include <curl/curl.h>

#include <map>
#include <memory>

#include "platform/common/Url.h"

namespace platform {
namespace {

// The longest sleep of the worker; curl_multi_wakeup() or network activity ends it sooner.
constexpr int kPollMs = 1000;

// A longer reply ends the request as a failure, so no service can fill the memory.
constexpr size_t kMaxReplyBytes = 1 << 20;

// Returning fewer bytes than were offered makes libcurl abort the transfer, so the request ends
// with an error. With 1048000 bytes held, a chunk of 1000 would pass 1048576 and is refused whole.
size_t collect(char* data, size_t size, size_t count, void* out) {
    auto* body = static_cast<std::string*>(out);
    if (body->size() + size * count > kMaxReplyBytes) return 0;
    body->append(data, size * count);
    return size * count;
}

// One request in flight: the easy handle and what it needs to outlive.
struct Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpDone done;
    std::string body;
    ~Transfer() {
        // The handle goes first, because it still refers to the header list.
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

std::unique_ptr<Transfer> prepare(HttpRequest& r, HttpDone done) {
    auto t = std::make_unique<Transfer>();
    t->done = std::move(done);
    t->easy = curl_easy_init();
    if (!t->easy) return nullptr;
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeoutMs));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, collect);
    // libcurl keeps this address, so the Transfer must not move; the map moves only the unique_ptr
    // to it.
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t->body);
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    if (r.method == "POST") {
        // The size must be set before the copy: libcurl then copies exactly that many bytes, zeros
        // included, and the request may go.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(r.body.size()));
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, r.body.c_str());
    }
    for (const auto& [name, value] : r.headers) {
        t->headers = curl_slist_append(t->headers, (name + ": " + value).c_str());
    }
    if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    return t;
}

}  // namespace

CurlHttp::CurlHttp(std::function<void()> wake) : wake_(std::move(wake)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    // Started last, since the worker reads the multi handle at once.
    thread_ = std::jthread([this](std::stop_token stop) { work(stop); });
}

CurlHttp::~CurlHttp() {
    // The stop is requested before the wakeup, so the woken worker sees it, and the join comes
    // before the cleanup of the handle it uses.
    thread_.request_stop();
    if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
    if (thread_.joinable()) thread_.join();
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
    curl_global_cleanup();
}

void CurlHttp::send(HttpRequest request, HttpDone done) {
    if (!isWebAddress(request.url) || !multi_) {
        // Refused here, but still answered between frames like any other.
        answer(std::move(done), {0, "", "not a web address: " + request.url});
        return;
    }
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(request), std::move(done)});
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void CurlHttp::answer(HttpDone done, HttpResponse response) {
    {
        std::lock_guard lock(mutex_);
        answers_.push_back({std::move(done), std::move(response)});
    }
    // Called without the lock, so the callback cannot block on it.
    if (wake_) wake_();
}

void CurlHttp::work(const std::stop_token& stop) {
    CURLM* multi = static_cast<CURLM*>(multi_);
    if (!multi) return;
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    while (!stop.stop_requested()) {
        std::deque<Job> fresh;
        {
            std::lock_guard lock(mutex_);
            // Takes the whole queue at once, so the lock is not held during network work. A job
            // queued after this point is not left waiting: its wakeup ends the next poll early.
            fresh.swap(jobs_);
        }
        for (Job& j : fresh) {
            auto t = prepare(j.request, std::move(j.done));
            if (!t) continue;
            curl_multi_add_handle(multi, t->easy);
            CURL* key = t->easy;
            running.emplace(key, std::move(t));
        }
        int still = 0;
        curl_multi_perform(multi, &still);
        int queued = 0;
        while (CURLMsg* m = curl_multi_info_read(multi, &queued)) {
            if (m->msg != CURLMSG_DONE) continue;
            auto it = running.find(m->easy_handle);
            if (it == running.end()) continue;
            Transfer& t = *it->second;
            HttpResponse r;
            // A reply such as 404 is also CURLE_OK and arrives with its status and body; the error
            // text is for transfers that failed.
            if (m->data.result == CURLE_OK) {
                long status = 0;
                curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
                r.status = static_cast<int>(status);
                r.body = std::move(t.body);
            } else {
                r.error = curl_easy_strerror(m->data.result);
            }
            // The message is read before this, as removing the handle invalidates it, and the
            // handle must leave the multi before the erase below frees it.
            curl_multi_remove_handle(multi, t.easy);
            answer(std::move(t.done), std::move(r));
            running.erase(it);
        }
        curl_multi_poll(multi, nullptr, 0, kPollMs, nullptr);
    }
    for (auto& [easy, t] : running) curl_multi_remove_handle(multi, easy);
}

int CurlHttp::drain() {
    std::deque<Answer> ready;
    {
        std::lock_guard lock(mutex_);
        // Swapped out so that the callbacks run unlocked: one may call send(), which takes the
        // same mutex. Answers that come in meanwhile wait for the next drain().
        ready.swap(answers_);
    }
    for (Answer& a : ready) {
        if (a.done) a.done(a.response);
    }
    return static_cast<int>(ready.size());
}

}  // namespace platform
