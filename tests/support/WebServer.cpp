/*
 * Runs a small HTTP or HTTPS server on the loopback address, so that tests can decide what a
 * client receives and when. One thread accepts connections and gives each a thread of its own,
 * which reads the path, records it, waits while its route stalls and then sends the stored bytes.
 * The tests' thread and those threads share the routes and requests under mutex_, and changed_
 * wakes whoever waits for a request or a release. RefusingAddress is the counterpart that takes no
 * connections.
 */
#include "support/WebServer.h"

#include "engine/web/HttpClient.h"
#include "platform/headless/Player.h"

#include <gtest/gtest.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <sstream>

namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr long CERTIFICATE_SECONDS = 3600;

// Each connection carries one answer, hence "Connection: close". Extra headers must bring their
// own line ends. The length is in bytes: "Not found" gives "Content-Length: 9".
std::string makeResponse(int status, const std::string& body, const std::string& headers = {}) {
    return "HTTP/1.1 " + std::to_string(status) + " Status\r\nConnection: close\r\n" + headers +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

/// Gives the port that the system chose.
int bindOnLoopback(int socket) {
    // Port 0 asks the system for a free port. getsockname then overwrites the address with the
    // real one, whose port is in network byte order.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {inet_addr(LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_TRUE(bind(socket, generic, size) == 0 && getsockname(socket, generic, &size) == 0);
    return ntohs(address.sin_port);
}

std::string originOf(const char* scheme, int port) {
    return scheme + std::string(LOOPBACK) + ":" + std::to_string(port);
}

/// With a certificate that is sound but for having signed itself.
std::shared_ptr<SSL_CTX> makeSelfSignedContext() {
    const std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::shared_ptr<X509> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(LOOPBACK), -1, -1, 0);
    // The issuer is the certificate's own subject, which makes it self-signed.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour before now until an hour after.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -CERTIFICATE_SECONDS);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), CERTIFICATE_SECONDS);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields above, so it has to come after they are set.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    std::shared_ptr<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    // The context takes its own references to the certificate and the key, so both may be released
    // when this function returns.
    EXPECT_EQ(SSL_CTX_use_cert_and_key(context.get(), certificate.get(), key.get(), nullptr, 1), 1);
    return context;
}

/// The stream closes the socket.
std::shared_ptr<BIO> openStream(int socket, SSL_CTX* tls) {
    BIO* stream = BIO_new_socket(socket, BIO_CLOSE);
    // With TLS, a server-side layer is pushed on top of the socket. BIO_free_all frees the whole
    // chain, where freeing the top alone would leave the socket open.
    return {tls != nullptr ? BIO_push(BIO_new_ssl(tls, 0), stream) : stream, BIO_free_all};
}

/// Empty when the client hangs up first.
std::string readPath(BIO* stream) {
    std::string head;
    // Reads byte by byte up to the blank line that ends the head; a request's body is not read.
    for (char byte = 0; !head.ends_with("\r\n\r\n"); head += byte)
        if (BIO_read(stream, &byte, 1) != 1)
            return {};
    std::string method;
    std::string path;
    // "GET /a HTTP/1.1" gives "/a".
    std::istringstream(head) >> method >> path;
    return path;
}

}

WebServer::WebServer(Security security)
    : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)),
      tls_(security == Security::SelfSigned ? makeSelfSignedContext() : nullptr) {
    // A client may hang up in the middle of an answer, and the machine's proxy cannot reach this server.
    std::signal(SIGPIPE, SIG_IGN);
    setenv("no_proxy", "*", 1);
    const int port = bindOnLoopback(listener_);
    EXPECT_EQ(listen(listener_, SOMAXCONN), 0);
    origin_ = originOf(tls_ ? "https://" : "http://", port);
    // The thread starts last, as it uses the listening socket. Clients that connect before its
    // first accept wait in the system's queue.
    acceptor_ = std::jthread([this](const std::stop_token& stop) { acceptAll(stop); });
}

// The stop request comes first and frees the connections that are stalled or reading. The shutdown
// then wakes the blocked accept, so that join can return. The socket is closed last, so that its
// number cannot be reused while the thread still accepts on it.
WebServer::~WebServer() {
    acceptor_.request_stop();
    shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    close(listener_);
}

// The socket is bound but does not listen, so the system refuses connections. Holding it keeps the
// port from being given to another program.
RefusingAddress::RefusingAddress()
    : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)), origin_(originOf("http://", bindOnLoopback(socket_))) {
    setenv("no_proxy", "*", 1);
}

RefusingAddress::~RefusingAddress() {
    close(socket_);
}

std::string WebServer::serve(const std::string& path, const std::string& body, int status) {
    return serveRaw(path, makeResponse(status, body));
}

std::string WebServer::redirect(const std::string& path, const std::string& location) {
    return serveRaw(path, makeResponse(302, "", "Location: " + location + "\r\n"));
}

// Replaces just the response, so a path that stalls goes on stalling until it is released.
std::string WebServer::serveRaw(const std::string& path, const std::string& bytes) {
    const std::scoped_lock lock(mutex_);
    routes_[path].response = bytes;
    return addressOf(path);
}

std::string WebServer::stall(const std::string& path) {
    const std::scoped_lock lock(mutex_);
    routes_[path].stalls = true;
    return addressOf(path);
}

void WebServer::release(const std::string& path) {
    const std::scoped_lock lock(mutex_);
    routes_[path].stalls = false;
    changed_.notify_all();
}

std::vector<std::string> WebServer::getRequests() {
    const std::scoped_lock lock(mutex_);
    return requests_;
}

bool WebServer::waitForRequest(const std::string& path) {
    std::unique_lock lock(mutex_);
    // The condition is checked before waiting, so a request that came earlier counts as well.
    return changed_.wait_for(lock, PATIENCE, [&] { return std::ranges::count(requests_, path) > 0; });
}

// Leaves the loop when accept fails, as it does once the destructor shuts the listener down. The
// vector then joins the connection threads, so none of them outlives the server.
void WebServer::acceptAll(const std::stop_token& stop) {
    std::vector<std::jthread> connections;
    for (int socket = 0; (socket = accept(listener_, nullptr, nullptr)) >= 0;)
        connections.emplace_back([this, socket, stop] { answer(socket, stop); });
}

void WebServer::answer(int socket, const std::stop_token& stop) {
    const std::shared_ptr<BIO> stream = openStream(socket, tls_.get());
    // Declared after the stream, so it is destroyed first: the callback can no longer run once the
    // socket is closed and its number is free for reuse.
    const std::stop_callback hangUp(stop, [socket] { shutdown(socket, SHUT_RDWR); });
    if (const std::string path = readPath(stream.get()); !path.empty()) {
        const std::string response = respondTo(path, stop);
        BIO_write(stream.get(), response.data(), static_cast<int>(response.size()));
    }
}

std::string WebServer::respondTo(const std::string& path, const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // Recorded before any stall, so that waitForRequest can see a request that is still
    // unanswered.
    requests_.push_back(path);
    changed_.notify_all();
    // A known path keeps its route. An unknown one gets a 404, which a later serve replaces.
    const Route& route = routes_.try_emplace(path, Route{makeResponse(404, "Not found")}).first->second;
    // A stop request ends the wait too, even if the route still stalls.
    changed_.wait(lock, stop, [&] { return !route.stalls; });
    return route.response;
}

void awaitAnswers(engine::Player& player) {
    player.nextFrame();
    // One deadline covers all the requests together; it does not start afresh with each answer.
    const auto deadline = std::chrono::steady_clock::now() + WebServer::PATIENCE;
    while (engine::httpClient().isBusy())
        ASSERT_TRUE(player.awaitOtherThreads(deadline)) << "A request has not been answered";
}
