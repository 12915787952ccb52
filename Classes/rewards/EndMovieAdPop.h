#pragma once

#include "framework/Creatable.h"
#include "rewards/NoticePop.h"

/// Tells the player that a video has brought gems.
class EndMovieAdPop final : public NoticePop, public Creatable<EndMovieAdPop> {
public:
    bool init() override;
};
