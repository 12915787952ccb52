#pragma once

#include "framework/Creatable.h"
#include "framework/QXBasePopup.h"

/// Shows the player's items, spends some on the bonus stage, and leads to a video that earns more.
class ItemPop final : public QXBasePopup, public Creatable<ItemPop> {
public:
    bool init() override;
    void setMenuEnabled(bool enabled);

private:
    void initMenu();
    void initContents();
    static engine::Node* createItemPanel();

    void checkGoBonuStage();
    void onRewardVideoTapped();
    static int getCount();
    /// Leaves for the bonus stage, which takes its price from the items as it begins.
    static void transBonusStage();
    void showShopPop();

    /// The popup stays until the scene is replaced, and must not send the player twice.
    bool leaving_ = false;
    engine::Button* closeButton_ = nullptr;
    engine::Button* playButton_ = nullptr;
};
