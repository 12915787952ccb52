#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct ssl_ctx_st;

/// A real HTTP server on loopback, for as long as it lives. It answers 404 for a path that it was not given.
class WebServer {
public:
    enum class Security { None, SelfSigned };
    /// How long a test waits for something that should happen at once, before it fails.
    static constexpr std::chrono::seconds PATIENCE{30};

    explicit WebServer(Security security = Security::None);
    ~WebServer();

    // Each gives the path's address.
    std::string addressOf(const std::string& path) const { return origin_ + path; }
    std::string serve(const std::string& path, const std::string& body, int status = 200);
    std::string redirect(const std::string& path, const std::string& location);
    /// Sends these bytes and hangs up.
    std::string serveRaw(const std::string& path, const std::string& bytes);
    /// Keeps the requests for the path waiting until `release`, or until the server's end.
    std::string stall(const std::string& path);
    void release(const std::string& path);

    /// The paths that were asked for, in order.
    std::vector<std::string> getRequests();
    bool waitForRequest(const std::string& path);

private:
    struct Route {
        std::string response;
        bool stalls = false;
    };

    void acceptAll(const std::stop_token& stop);
    void answer(int socket, const std::stop_token& stop);
    std::string respondTo(const std::string& path, const std::stop_token& stop);

    int listener_;
    std::string origin_;
    std::shared_ptr<ssl_ctx_st> tls_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::map<std::string, Route> routes_;
    std::vector<std::string> requests_;
    std::jthread acceptor_;
};

/// An address on loopback that refuses every request, for as long as it lives: its port is held, and nothing listens
/// on it. Unlike the address of a server that has gone, no other server can be given that port meanwhile.
class RefusingAddress {
public:
    RefusingAddress();
    RefusingAddress(const RefusingAddress&) = delete;
    RefusingAddress& operator=(const RefusingAddress&) = delete;
    ~RefusingAddress();

    std::string addressOf(const std::string& path) const { return origin_ + path; }

private:
    int socket_;
    std::string origin_;
};

namespace engine {
class Player;
}

/// Lets the next frame start its loads, and then takes the answers to all requests. No more game time passes.
void awaitAnswers(engine::Player& player);
