#include "engine/time/Scheduler.h"

#include "engine/base/Prefetch.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

void advanceKeepingNode(Job& job, double seconds) {
    // Not a Handle: a node that has no parent may be deleted outright by its owner, from inside the job.
    Node& node = job.getNode();
    const DeletionWatch watch(node);
    node.retain();
    job.advance(seconds);
    if (!watch.isDeleted())
        node.release();
}

}

void Scheduler::advance(double seconds) {
    // Jobs lie apart in memory, and so do their nodes: each is asked for some jobs ahead, the node once its job is in.
    constexpr std::size_t JOBS_AHEAD = 8;
    constexpr std::size_t JOB_BYTES = 64;
    constexpr std::size_t NODE_BYTES = 128;
    const std::size_t count = jobs_.size();
    for (std::size_t index = 0; index < count; ++index) {
        if (index + JOBS_AHEAD < count)
            prefetch(jobs_[index + JOBS_AHEAD].get(), JOB_BYTES);
        if (index + JOBS_AHEAD / 2 < count)
            if (const Job& ahead = *jobs_[index + JOBS_AHEAD / 2]; !ahead.isStopped())
                prefetch(&ahead.getNode(), NODE_BYTES);
        Job& job = *jobs_[index];
        if (!job.isStopped() && job.getNode().isRunning())
            advanceKeepingNode(job, seconds);
    }
    std::erase_if(jobs_, [](const Handle<Job>& job) { return job->isStopped(); });
}

}
