#pragma once

#include "framework/Creatable.h"
#include "framework/QXBaseLayer.h"

/// The still picture that shows from the launch until the title covers it.
class Loading final : public QXBaseLayer, public Creatable<Loading> {
public:
    bool init() override;
};
