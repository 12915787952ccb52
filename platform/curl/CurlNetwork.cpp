/*
 * Splits addresses into their parts and makes blocking GET requests, both through libcurl. A
 * request is parsed and refused unless it is a web address, and only then is libcurl started. One
 * Transfer then serves that single request: it sets the options, drives the handle until it
 * finishes, fails or is stopped, and turns the outcome into an HttpResult. The body and error text
 * live in the Transfer, so requests share only libcurl's global state.
 */
#include "platform/curl/CurlNetwork.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>

namespace engine {

namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 10;
constexpr int FIRST_SUCCESS_CODE = 200;
constexpr int LAST_SUCCESS_CODE = 299;
/// The transfer's own timers and a stop both end a wait sooner.
constexpr int LONGEST_WAIT_MS = 1000;

template <auto destroy>
struct Deleter {
    void operator()(auto* object) const { destroy(object); }
};

/// Once for the process, and never undone: a name lookup that was abandoned may still be running at its end.
bool startCurl() {
    // A static local is initialised once even when threads race here. A failure is remembered too,
    // so later requests fail without another try.
    static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return started;
}

// The flag lets schemes through that libcurl cannot transfer, so such an address still parses and
// get() turns it away by isWeb().
bool setAddress(CURLU* url, const std::string& text) {
    // An address that already has a value takes a relative one as a link from there.
    return curl_url_set(url, CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK;
}

std::string getPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    // The text is libcurl's allocation. It is freed on return, after the result has copied it; a
    // part that is absent leaves it null and gives an empty string.
    const std::unique_ptr<char, Deleter<curl_free>> owner(text);
    return text != nullptr ? text : "";
}

std::string inLowerCase(std::string text) {
    // The parameter is unsigned because std::tolower is undefined for a negative char.
    std::ranges::transform(text, text.begin(), [](unsigned char character) { return std::tolower(character); });
    return text;
}

/// One GET request. It runs under a multi handle, as only that can be woken from another thread.
class Transfer {
public:
    Transfer(const std::string& address, const HttpLimits& limits) : maxBodyBytes_(limits.maxBodyBytes) {
        set(CURLOPT_URL, address.c_str());
        set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        set(CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
        set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up waits for a name lookup that hangs.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_ERRORBUFFER, error_.data());
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
    }

    HttpResult run(const std::stop_token& stop) {
        if (!configured_ || curl_multi_add_handle(multi_.get(), easy_.get()) != CURLM_OK)
            return {.error = "The request cannot be set up"};
        const CURLcode outcome = drive(stop);
        // The handle has to leave the multi handle before either is cleaned up. Its status and
        // address can still be asked for afterwards.
        curl_multi_remove_handle(multi_.get(), easy_.get());
        return conclude(outcome);
    }

private:
    // After one failure the remaining options are skipped and run() refuses the request, so none
    // goes out without, say, its protocol limit. A null handle fails here as well.
    void set(CURLoption option, auto value) {
        configured_ = configured_ && curl_easy_setopt(easy_.get(), option, value) == CURLE_OK;
    }

    template <class T>
    T getInfo(CURLINFO info) const {
        // libcurl writes through an untyped pointer, so T must be exactly what the info yields:
        // long for a status, a char pointer for an address.
        T value{};
        curl_easy_getinfo(easy_.get(), info, &value);
        return value;
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // The body never exceeds the limit, so the subtraction cannot wrap, as a sum could. With a
        // limit of 100 and 90 bytes held, 10 more fit and 11 end the transfer.
        if (count > self.maxBodyBytes_ - self.body_.size())
            return CURL_WRITEFUNC_ERROR;
        self.body_.append(bytes, count);
        return count;
    }

    CURLcode drive(const std::stop_token& stop) {
        // Runs at once if the stop has already been requested. A wake-up before the poll is not
        // lost, as the next poll then returns immediately, and the destructor waits for a callback
        // that is still running.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
        int count = 0;
        while (!stop.stop_requested() && curl_multi_perform(multi_.get(), &count) == CURLM_OK) {
            // The multi handle has one transfer, so the first message is its end. The result is
            // copied out here because the message does not outlive the handle's removal.
            if (const CURLMsg* done = curl_multi_info_read(multi_.get(), &count))
                return done->data.result;
            if (curl_multi_poll(multi_.get(), nullptr, 0, LONGEST_WAIT_MS, nullptr) != CURLM_OK)
                break;
        }
        return CURLE_ABORTED_BY_CALLBACK;
    }

    std::string explain(CURLcode failure) const {
        // receive() refuses bytes only when they pass the limit, hence the wording.
        if (failure == CURLE_WRITE_ERROR)
            return "The body is too large";
        return error_.front() != '\0' ? error_.data() : curl_easy_strerror(failure);
    }

    HttpResult conclude(CURLcode outcome) {
        // Stays 0 when no response arrived, as after a failed name lookup.
        const int status = static_cast<int>(getInfo<long>(CURLINFO_RESPONSE_CODE));
        if (outcome != CURLE_OK)
            return {.statusCode = status, .error = explain(outcome)};
        if (status < FIRST_SUCCESS_CODE || status > LAST_SUCCESS_CODE)
            return {.statusCode = status, .error = "The server answered " + std::to_string(status)};
        return {true, status, getInfo<const char*>(CURLINFO_EFFECTIVE_URL), std::move(body_)};
    }

    std::size_t maxBodyBytes_;
    std::string body_;
    // Declared before easy_, and so destroyed after it, because libcurl keeps a pointer to this
    // buffer.
    std::array<char, CURL_ERROR_SIZE> error_{};
    std::unique_ptr<CURLM, Deleter<curl_multi_cleanup>> multi_{curl_multi_init()};
    std::unique_ptr<CURL, Deleter<curl_easy_cleanup>> easy_{curl_easy_init()};
    bool configured_ = true;
};

}

std::optional<Address> CurlNetwork::parseAddress(const std::string& text, const std::string& base) const {
    const std::unique_ptr<CURLU, Deleter<curl_url_cleanup>> url(curl_url());
    // The base goes in first, so that the text resolves against it: "c" on a base path of "/a/b"
    // gives "/a/c". Without a base, a text with no scheme fails.
    if (!url || (!base.empty() && !setAddress(url.get(), base)) || !setAddress(url.get(), text))
        return std::nullopt;
    return Address{getPart(url.get(), CURLUPART_URL), inLowerCase(getPart(url.get(), CURLUPART_SCHEME)),
                   inLowerCase(getPart(url.get(), CURLUPART_HOST))};
}

HttpResult CurlNetwork::get(const std::string& address, const HttpLimits& limits, std::stop_token stop) {
    // Left to itself, a transfer guesses a scheme for an address that has none.
    const std::optional<Address> parsed = parseAddress(address);
    if (!parsed || !parsed->isWeb())
        return {.error = "Not a web address"};
    if (!startCurl())
        return {.error = "The network cannot be started"};
    return Transfer(parsed->text, limits).run(stop);
}

}
