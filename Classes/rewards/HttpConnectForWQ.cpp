/*
 * Sends a tagged request and boils the answer down to one number for the listener. The response
 * passes through checkResponseHeader and, if it succeeded, on to analyzeResponData. A missing
 * response, a foreign tag and a failed transfer all end as STATUS_ERROR.
 */
#include "rewards/HttpConnectForWQ.h"

#include "config/Settings.h"
#include "engine/base/Log.h"
#include "engine/web/HttpClient.h"
#include "framework/QXUtil.h"

using namespace engine;

namespace {

constexpr const char* REQUEST_TAG = "GET_WQ_REVIEW";

// Returns the error status so that a caller can log and leave in one statement.
int fail(const std::string& reason) {
    logDebug("[HttpConnect]:ERROR:[%s]", reason.c_str());
    return HttpConnectForWQ::STATUS_ERROR;
}

}

void HttpConnectForWQ::startConnectReviewPopActive() {
    httpClient().send({URL_WQ_REVIEWPOP_ACTIVE, REQUEST_TAG}, this,
                      [this](const HttpResponse& response) { onHttpRequestCompletedReviewPopActive(response); });
}

void HttpConnectForWQ::onHttpRequestCompletedReviewPopActive(const HttpResponse& response) {
    const int status = checkResponseHeader(&response);
    if (listener_)
        listener_(this, status);
}

int HttpConnectForWQ::checkResponseHeader(const HttpResponse* response) {
    if (response == nullptr)
        return fail("DATA NONE!");
    const std::string& tag = response->request.tag;
    if (tag != REQUEST_TAG)
        return fail(tag.empty() ? "tag can't get" : "tag unknown:[" + tag + "]");
    logDebug("[HttpConnect]:CODE:[%d]", response->statusCode);
    if (response->succeeded)
        return analyzeResponData(response->body);
    fail("response failed");
    return fail(response->error);
}

int HttpConnectForWQ::analyzeResponData(const std::string& body) {
    logDebug("[HttpConnect]:DATA:[%s]", body.c_str());
    // An empty body counts as a refusal, not an error. "7" gives 7, and text that yields no number
    // gives STATUS_ERROR.
    return body.empty() ? WQ_SERVER_STATUS_NG : QXUtil::parseInt(body).value_or(STATUS_ERROR);
}
