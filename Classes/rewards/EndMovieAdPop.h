#pragma once

#include "framework/Creatable.h"
#include "rewards/NoticePop.h"

/// Tells the player of the items that a video has earned.
class EndMovieAdPop final : public NoticePop, public Creatable<EndMovieAdPop> {
public:
    bool init() override;
};
