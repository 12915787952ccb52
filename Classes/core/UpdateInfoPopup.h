#pragma once

#include "framework/Creatable.h"
#include "framework/QXBasePopup.h"

/// The update news: two texts and three banners.
class UpdateInfoPopup final : public QXBasePopup, public Creatable<UpdateInfoPopup> {
public:
    bool init() override;

private:
    void addBanners();
    void addTexts();
};
