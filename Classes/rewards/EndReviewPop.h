#pragma once

#include "framework/Creatable.h"
#include "framework/QXBasePopup.h"

/// What follows a review: a small frame that holds only its close button.
class EndReviewPop final : public QXBasePopup, public Creatable<EndReviewPop> {
public:
    bool init() override;
};
