#include "engine/time/Scheduler.h"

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
    const std::size_t count = jobs_.size();
    for (std::size_t index = 0; index < count; ++index) {
        Job& job = *jobs_[index];
        if (!job.isStopped() && job.getNode().isRunning())
            advanceKeepingNode(job, seconds);
    }
    std::erase_if(jobs_, [](const Handle<Job>& job) { return job->isStopped(); });
}

}
