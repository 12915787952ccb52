#pragma once

#include "framework/Creatable.h"
#include "rewards/NoticePop.h"

/// Thanks the player for a post, which has brought bonus-stage items.
class EndSnsPop final : public NoticePop, public Creatable<EndSnsPop> {
public:
    bool init() override;
};
