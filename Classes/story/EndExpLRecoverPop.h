#pragma once

#include "framework/Creatable.h"
#include "rewards/NoticePop.h"

/// Says that the special food has been refilled, or that there was no room for more.
class EndExpLRecoverPop final : public NoticePop, public Creatable<EndExpLRecoverPop> {
public:
    enum class Kind { Refilled, RefilledByVideo, AlreadyFull };

    void init(Kind kind);

private:
    static std::string messageOf(Kind kind);
};
