#pragma once

// The activity's posting functions. The outcome of a post comes as EVENT_SNS_MODULE_TWITTER_COMPLETED.

#include <string>

namespace SNSModule {

void launchTwitter(const std::string& message, const std::string& picture);
void launchTwitterURI(const std::string& message, const std::string& picture);
void launchWeibo(const std::string& message, const std::string& picture);

// The activity posts by itself, so these have nothing to do.
inline void tweet(const std::string& /*message*/, const std::string& /*picture*/) {}
inline void callbackCustomModule() {}
inline void setWeiboToken(const std::string& /*token*/) {}
inline std::string getWeiboToken() {
    return {};
}

}
