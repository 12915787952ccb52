#pragma once

#include "framework/Creatable.h"
#include "framework/WebPopup.h"

/// The publisher's page of other titles. Its links to the store open outside the game.
class SeriesWebPopup final : public WebPopup, public Creatable<SeriesWebPopup> {
public:
    bool init() override;

private:
    bool shouldStartLoading(const std::string& address) override;
};
