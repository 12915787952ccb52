#pragma once

#include "config/Text.h"
#include "framework/Creatable.h"
#include "framework/QXBasePopup.h"

struct LabelStyle;

/// The update news: two texts and three banners.
class UpdateInfoPopup final : public QXBasePopup, public Creatable<UpdateInfoPopup> {
public:
    bool init() override;

private:
    void addBanners();
    void addText(Text line, float y, const LabelStyle& style, int tag);
};
