#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

/// Hands work from any thread to the main thread, which does it in the order of arrival, also in the background.
class MainThread {
public:
    using Task = std::function<void()>;

    /// `wake` rouses a main loop that sleeps. It is called on the posting thread.
    explicit MainThread(std::function<void()> wake) : wake_(std::move(wake)) {}

    void post(Task task);
    std::vector<Task> takePending();

private:
    std::function<void()> wake_;
    std::mutex mutex_;
    std::vector<Task> pending_;
};

}
