/*
 * Answers calls meant for the Java activity when the game runs on a desktop. Known methods are
 * handled on the caller's thread, and others give nothing. A video command goes through obey()
 * into a queue guarded by the mutex, from which the worker thread takes it, waits until it is due
 * and delivers its reward code.
 */
#include "platform/desktop/DevelopmentHost.h"

#include "engine/base/Log.h"
#include "platform/sdl/Browser.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace engine {
namespace {

struct Video {
    std::string_view command;
    int rewardCode;
};

constexpr std::string_view ACTIVITY = "AppActivity";
constexpr std::array VIDEOS{Video{"ShowVideo_InfoChara", 1}, Video{"ShowVideo_Item", 2}, Video{"ShowVideo_Exp", 4}};

bool isActivityMethod(const HostMethod& method, std::string_view name) {
    return method.className == ACTIVITY && method.name == name;
}

}

DevelopmentHost::DevelopmentHost(Clock::duration videoLength)
    : videoLength_(videoLength), thread_([this](std::stop_token stop) { sendAnswers(std::move(stop)); }) {}

std::optional<Value> DevelopmentHost::call(const HostMethod& method, const ValueVector& arguments) {
    const std::string text = arguments.empty() ? "" : arguments.front().asString();
    if (isActivityMethod(method, "VrkCallJava")) {
        obey(text);
        return Value();
    }
    if (isActivityMethod(method, "launchUrl")) {
        openInBrowser(text);
        return Value();
    }
    if (isActivityMethod(method, "getViersionName"))
        return VELLOMIRIA_VERSION;
    logDebug("The development host has no %s.%s", method.className, method.name);
    return std::nullopt;
}

void DevelopmentHost::obey(const std::string& command) {
    const auto video = std::ranges::find(VIDEOS, command, &Video::command);
    if (video == VIDEOS.end())
        return;
    const std::scoped_lock lock(mutex_);
    // The delay is constant and the clock steady, so the front of the queue is due first.
    answers_.push_back({Clock::now() + videoLength_, video->rewardCode});
    answerAdded_.notify_one();
}

void DevelopmentHost::sendAnswers(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    // False only when a stop is requested and the queue is empty.
    while (answerAdded_.wait(lock, stop, [this] { return !answers_.empty(); })) {
        const Answer answer = answers_.front();
        answers_.pop_front();
        // Another command's notification does not cut this wait short: the predicate holds only on
        // a stop, which drops the answer.
        if (answerAdded_.wait_until(lock, stop, answer.due, [&stop] { return stop.stop_requested(); }))
            return;
        // A callback that leads back to obey() would otherwise deadlock on the mutex.
        lock.unlock();
        deliverHostCallback("VrkCallC", {answer.code});
        lock.lock();
    }
}

}
