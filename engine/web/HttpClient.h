#pragma once

#include "engine/base/Ref.h"
#include "engine/ports/Network.h"

#include <functional>
#include <list>
#include <thread>

namespace engine {

struct HttpRequest {
    std::string address;
    /// Comes back with the response.
    std::string tag{};
};

struct HttpResponse : HttpResult {
    HttpRequest request{};
};

/// Makes GET requests, each on a thread of its own. When the engine ends, those in flight are broken off.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    /// `completion` is called once, later, on the main thread, unless `owner` has been freed by then.
    void send(HttpRequest request, Ref* owner, Completion completion);
    /// For the requests that are sent from now on.
    void setLimits(const HttpLimits& limits) { limits_ = limits; }
    bool isBusy() const { return !pending_.empty(); }

private:
    struct Pending {
        HttpRequest request;
        Weak<Ref> owner;
        Completion completion;
        /// It sees nothing of the above, which belongs to the main thread.
        std::jthread worker{};
    };

    void complete(std::list<Pending>::iterator entry, const HttpResult& result);

    HttpLimits limits_;
    std::list<Pending> pending_;
};

/// The client that everybody shares.
HttpClient& httpClient();

}
