#pragma once

#include "engine/scene/Layer.h"
#include "framework/Creatable.h"

#include <functional>
#include <string>

namespace engine {
struct HttpResponse;
}

/// Asks the publisher's server whether the request for a review is active. Freed before the answer, it tells nobody.
class HttpConnectForWQ final : public engine::Layer, public Creatable<HttpConnectForWQ> {
public:
    /// The status is the number that the server sent, normally a WQ_SERVER_STATUS_, or STATUS_ERROR.
    using Listener = std::function<void(engine::Ref* client, int status)>;
    static constexpr int STATUS_ERROR = -1;

    void addHttpConnectEventListener(Listener listener) { listener_ = std::move(listener); }
    void startConnect() { startConnectReviewPopActive(); }

    static int checkResponseHeader(const engine::HttpResponse* response);

private:
    void startConnectReviewPopActive();
    void onHttpRequestCompletedReviewPopActive(const engine::HttpResponse& response);
    static int analyzeResponData(const std::string& body);

    Listener listener_;
};
