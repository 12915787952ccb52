#pragma once

#include <string>

/// Small services of the host's activity. A call that the host cannot take is logged there and skipped.
class NativeLink final {
public:
    NativeLink() = delete;

    static void launchUrl(const std::string& address);
    /// The host encodes `text` and makes the address of the two.
    static void launchUrlEncording(const std::string& address, const std::string& text);
    /// "?" when the host does not say.
    static std::string getVersion();
    /// Always 1, reachable: a request finds out for itself.
    static int getNetworkReachability() { return 1; }

    // The host's analytics. The game itself reports nothing to them.
    static void sendGATrackView(const std::string& screen);
    static void sendGATrackEvent(const std::string& category, const std::string& action, const std::string& label,
                                 int value);
};
