/*
 * Queues each request with its callback and runs the callbacks later, in sending order, when
 * deliver() is called.
 */
#include "platform/headless/HeadlessHttp.h"

#include "platform/common/Url.h"

namespace platform {

void HeadlessHttp::send(HttpRequest request, HttpDone done) {
    requests_.push_back(request);
    waiting_.push_back({std::move(request), std::move(done)});
}

void HeadlessHttp::deliver() {
    std::deque<Waiting> ready;
    // The queue is emptied before the first callback runs, so appending to waiting_ from a
    // callback cannot disturb the loop.
    ready.swap(waiting_);
    for (Waiting& w : ready) {
        HttpResponse r;
        if (!isWebAddress(w.request.url)) {
            r.error = "not a web address: " + w.request.url;
        } else if (responder_) {
            r = responder_(w.request);
        } else {
            r.error = "offline";
        }
        if (w.done) w.done(r);
    }
}

}  // namespace platform
