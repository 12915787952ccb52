#pragma once

#include "engine/ports/Host.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {

/// Stands in for the phone's activity without a Java machine. It shows no advertisement: it answers each video command
/// a little later, from a thread of its own, as if the video had been watched.
class DevelopmentHost final : public Host {
public:
    using Clock = std::chrono::steady_clock;

    explicit DevelopmentHost(Clock::duration videoLength = std::chrono::seconds(1));

    std::optional<Value> call(const HostMethod& method, const ValueVector& arguments) override;

private:
    struct Answer {
        Clock::time_point due;
        int code;
    };

    void obey(const std::string& command);
    void sendAnswers(std::stop_token stop);

    Clock::duration videoLength_;
    std::mutex mutex_;
    std::condition_variable_any answerAdded_;
    std::deque<Answer> answers_;
    /// Last, so that it ends before what it uses.
    std::jthread thread_;
};

}
