/*
 * Each request gets an entry in a list and a worker thread, and its answer comes back through the
 * main thread's queue. `send` stores the entry, the worker posts the result, and `complete` ends
 * both.
 */
#include "engine/web/HttpClient.h"

#include "engine/Services.h"
#include "engine/base/MainThread.h"
#include "engine/ports/Platform.h"

namespace engine {

void HttpClient::send(HttpRequest request, Ref* owner, Completion completion) {
    const auto entry = pending_.insert(pending_.end(), {std::move(request), owner, std::move(completion)});
    // The worker gets copies of the address and the limits. The captured iterator stays valid
    // while other entries come and go, as list iterators do.
    entry->worker = std::jthread([this, entry, address = entry->request.address, limits = limits_,
                                  &network = platform().getNetwork(), &main = mainThread()](std::stop_token stop) {
        main.post([this, entry, result = network.get(address, limits, std::move(stop))] { complete(entry, result); });
    });
}

void HttpClient::complete(std::list<Pending>::iterator entry, const HttpResult& result) {
    // The entry leaves the list before the completion runs, so that may send again. The worker is
    // joined when `finished` goes out of scope.
    const Pending finished = std::move(*entry);
    pending_.erase(entry);
    if (const Handle<Ref> owner = finished.owner.get())
        finished.completion({result, finished.request});
}

HttpClient& httpClient() {
    return perRun<HttpClient>();
}

}
