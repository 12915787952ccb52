#pragma once

#include <optional>

namespace engine {

class Job;

/// One run of an action. It can be rewound, so a loop allocates nothing.
class Motion {
public:
    virtual ~Motion() = default;

    virtual void rewind() = 0;
    /// Acts on the job's node. Gives the seconds that are left over once the motion has ended.
    virtual std::optional<double> advance(const Job& job, double seconds) = 0;
};

}
