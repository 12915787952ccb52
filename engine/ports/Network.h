#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <stop_token>
#include <string>

namespace engine {

/// An absolute address. The scheme and the host are in lower case.
struct Address {
    std::string text;
    std::string scheme;
    std::string host;

    bool isWeb() const { return scheme == "http" || scheme == "https"; }
};

struct HttpLimits {
    /// For the whole transfer, with its redirects.
    std::chrono::milliseconds timeout{15'000};
    std::size_t maxBodyBytes = 512 * 1024;
};

struct HttpResult {
    /// The server said yes and the whole body came. Otherwise the body is empty, and `error` says why.
    bool succeeded = false;
    /// 0 when no server answered.
    int statusCode = 0;
    /// Where the redirects led.
    std::string address{};
    std::string body{};
    std::string error{};
};

/// Addresses and HTTP. Any thread may call it.
class Network {
public:
    virtual ~Network() = default;

    /// Nothing when `text` is no address. A relative one is resolved against `base`.
    virtual std::optional<Address> parseAddress(const std::string& text, const std::string& base = {}) const = 0;
    /// Blocks until the transfer is over, or until `stop` is requested. It speaks only http and https, also after a
    /// redirect, and refuses a server whose certificate does not check.
    virtual HttpResult get(const std::string& address, const HttpLimits& limits, std::stop_token stop) = 0;
};

}
