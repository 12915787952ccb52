#include "engine/time/Job.h"

#include "engine/time/Motion.h"

#include <cmath>

namespace engine {

ActionJob::ActionJob(Node& node, Action action, int tag)
    : Job(node), motion_(action.instantiate()), action_(std::move(action)), tag_(tag) {}

ActionJob::~ActionJob() = default;

void ActionJob::advance(double seconds) {
    if (motion_->advance(*this, seconds))
        stop();
}

void TimerJob::advance(double seconds) {
    const double interval = settings_.interval;
    elapsed_ += seconds;
    if (elapsed_ + TIME_TOLERANCE < interval)
        return;
    // The remainder carries over, so the beat does not drift; whole beats that a long frame skipped are not made up.
    elapsed_ = interval > 0 ? std::fmod(std::max(0.0, elapsed_ - interval), interval) : 0;
    if (!settings_.repeats)
        stop();
    settings_.callback(static_cast<float>(std::max(interval, seconds)));
}

}
