#pragma once

#include "engine/ports/Network.h"

namespace engine {

/// The network through libcurl, which is not started before the first request.
class CurlNetwork final : public Network {
public:
    std::optional<Address> parseAddress(const std::string& text, const std::string& base = {}) const override;
    HttpResult get(const std::string& address, const HttpLimits& limits, std::stop_token stop) override;
};

}
