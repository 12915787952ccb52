#pragma once

#include "framework/Creatable.h"
#include "framework/QXBasePopup.h"

enum class Text;

/// The shop: a row for a video, and one for each pack of bonus-stage items.
class ShopPopup final : public QXBasePopup, public Creatable<ShopPopup> {
public:
    bool init() override;
    void updateCount();
    /// Spends one item, if there is one, on the bonus stage, which takes it as it begins.
    void useItem();

private:
    void addHeading();
    engine::Node* addBand(int row);
    void addPack(int pack);
    void addSaleBalloon(int row, Text line, int tag);
    void updatePrices();

    void buy(int pack);
    void endPurchase();
    void setWaiting(bool waiting);
};
