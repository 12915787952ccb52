#pragma once

#include "engine/time/Job.h"

#include <vector>

namespace engine {

/// Advances the actions and timers of every running node, in the order in which they were started.
class Scheduler {
public:
    /// A job that is added during `advance` begins with the next frame.
    void add(Handle<Job> job) { jobs_.push_back(std::move(job)); }
    void advance(double seconds);
    void clear() { jobs_.clear(); }

private:
    std::vector<Handle<Job>> jobs_;
};

}
