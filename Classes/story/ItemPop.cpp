/*
 * Shows how many items the player has and offers the bonus stage or a video. Nothing is deducted
 * here: the event for the bonus stage carries the price with it. When the items do not suffice, a
 * press on the play button leads to the shop instead. The count on the panel and the first state
 * of the play button are both read as the popup is built.
 */
#include "story/ItemPop.h"

#include "config/Events.h"
#include "core/GameDM.h"
#include "core/ParamLoader.h"
#include "engine/Services.h"
#include "engine/input/EventDispatcher.h"
#include "framework/QXUI.h"
#include "main/ParticleController.h"
#include "rewards/Vrkmanager.h"

using namespace engine;

namespace {

constexpr int Z_DESCRIPTION = 1;
constexpr int Z_PANEL = 10;
constexpr int Z_BUTTONS = 20;
constexpr float PLAY_Y = 245;
constexpr float VIDEO_Y = 115;
constexpr float DESCRIPTION_Y = 585;
constexpr LabelStyle DESCRIPTION_STYLE{.size = 30, .box = {500, 190}};
constexpr Rect PANEL{34, 340, 560, 170};

// On the panel.
constexpr Vec2 PICTURE_POSITION{82, 84};
constexpr Vec2 NAME_POSITION{185, 110};
constexpr Vec2 COUNT_POSITION{540, 57};
constexpr LabelStyle NAME_STYLE{.size = 35, .color = BLACK, .anchor = anchor::LEFT};
constexpr LabelStyle COUNT_STYLE{.size = 35, .color = BLACK, .anchor = anchor::RIGHT};

}

bool ItemPop::init() {
    initModal(FRAME_MEDIUM);
    initMenu();
    initContents();
    return true;
}

void ItemPop::initMenu() {
    closeButton_ = addCloseButton(Z_BUTTONS);

    playButton_ = addToFrame(QXUI::createButtonLarge({frameCenterX(), PLAY_Y}, text(Text::PlayBonus)), Z_BUTTONS);
    playButton_->setEnabled(getCount() >= ITEM_NUM_PLAY_BONUSSTAGE);
    onTapWithSparks(playButton_, [this] { checkGoBonuStage(); });

    Button* video = addToFrame(QXUI::createButtonBuyLarge({frameCenterX(), VIDEO_Y}, text(Text::GetItems)), Z_BUTTONS);
    // The sparks variant of onTap is used for both offers, while the close button keeps what
    // addCloseButton gives it.
    onTapWithSparks(video, [this] { onRewardVideoTapped(); });
    Vrkmanager::getInstance()->guardItemButton(video);
}

void ItemPop::initContents() {
    addToFrame(createItemPanel(), Z_PANEL);
    addToFrame(QXUI::createLabel(text(Text::ItemDescription), {frameCenterX(), DESCRIPTION_Y}, DESCRIPTION_STYLE),
               Z_DESCRIPTION);
}

Node* ItemPop::createItemPanel() {
    Node* panel = QXUI::createColorLayer(withOpacity(WHITE), PANEL.size());
    panel->setPosition(PANEL.origin());
    panel->addChild(QXUI::createSprite("item.png", PICTURE_POSITION));
    panel->addChild(QXUI::createLabel(text(Text::ItemName), NAME_POSITION, NAME_STYLE));
    // Written once; a later change of the items does not reach this label.
    const std::string count = std::to_string(getCount()) + " " + text(Text::ItemUnit);
    panel->addChild(QXUI::createLabel(count, COUNT_POSITION, COUNT_STYLE));
    return panel;
}

void ItemPop::setMenuEnabled(bool enabled) {
    closeButton_->setEnabled(enabled);
    playButton_->setEnabled(enabled);
}

// The count is checked again because setMenuEnabled can enable the play button however few items
// there are. The flag is raised before the event is posted, so a second press, even during the
// post, returns at once. The way to the shop needs no flag, as it removes the popup.
void ItemPop::checkGoBonuStage() {
    if (leaving_)
        return;
    if (getCount() < ITEM_NUM_PLAY_BONUSSTAGE)
        return showShopPop();
    leaving_ = true;
    transBonusStage();
}

// The video layer is created first, then this popup closes through startClosePopup, unlike the way
// to the shop, which removes it directly.
void ItemPop::onRewardVideoTapped() {
    Vrkmanager::getInstance()->CreatADVideoLayer();
    startClosePopup();
}

int ItemPop::getCount() {
    return gdm()->getItemBonusStage();
}

void ItemPop::transBonusStage() {
    events().post(CUSTOM_EVENT_TRANS_BONUSSCENE, ITEM_NUM_PLAY_BONUSSTAGE);
}

void ItemPop::showShopPop() {
    events().post(CUSTOM_EVENT_POP_SHOP_OPEN);
    removeFromParent();
}
