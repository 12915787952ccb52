/*
 * Queues tasks under a lock and hands them over whole.
 */
#include "engine/base/MainThread.h"

#include <utility>

namespace engine {

void MainThread::post(Task task) {
    {
        const std::scoped_lock lock(mutex_);
        pending_.push_back(std::move(task));
    }
    // After unlocking, so the woken thread need not wait.
    wake_();
}

std::vector<MainThread::Task> MainThread::takePending() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(pending_, {});
}

}
