/*
 * Lays the shop out in rows and carries a purchase from the tap to its result. Tags are computed
 * from the row or the pack, so that later updates can find the widgets again. buy() blocks the
 * popup and hands the pack to InAppPurchaseForCustom; the outcome comes back as an event, and
 * endPurchase() lifts the block. Prices arrive by an event too, and a placeholder stands in for
 * those not known yet.
 */
#include "rewards/shop/ShopPopup.h"

#include "config/Events.h"
#include "core/GameDM.h"
#include "core/ParamLoader.h"
#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/ports/Platform.h"
#include "framework/QXUI.h"
#include "framework/QXUtil.h"
#include "main/ParticleController.h"
#include "rewards/shop/InAppPurchaseForCustom.h"
#include "rewards/shop/ShopMovieAdButton.h"

using namespace engine;

namespace {

constexpr int TAG_CLOSE = 0;
constexpr int TAG_VIDEO = 1;
// Pack n has the tag 2 + n, and row n has the band tag 6 + n. There is room for four packs: a
// fifth would get the buy tag 6, which is the video band's.
constexpr int TAG_FIRST_BUY = 2;
constexpr int TAG_FIRST_BAND = 6;
constexpr int TAG_ITEM = 11;
constexpr int TAG_TITLE = 12;
constexpr int TAG_AMOUNT = 13;
constexpr int TAG_PRICE = 14;
constexpr int TAG_COUNT = 15;
constexpr int TAG_SHADE = 18;
constexpr int TAG_SALE_FREE = 19;
constexpr int TAG_SALE_SMALL = 20;
constexpr int TAG_SALE_LARGE = 21;
constexpr int TAG_SALE_TEXT = 22;

constexpr int Z_BAND = 10;
constexpr int Z_ITEM = 20;
constexpr int Z_BUTTON = 30;
constexpr int Z_TEXT = 40;
constexpr int Z_SALE = 50;
constexpr int Z_SHADE = 100;

constexpr float TITLE_Y = 880;
constexpr LabelStyle TITLE{.size = 40, .color = COLOR_POP_TITLE_TEXT};
/// From the middle of the frame's bottom edge.
constexpr Vec2 COUNT_OFFSET{273, 850};
constexpr LabelStyle COUNT{.size = 22, .anchor = {1, 0.5F}};

// The rows count down from the video's.
constexpr int VIDEO_ROW = 0;
constexpr int FIRST_PACK_ROW = 1;
// Sale rows count the video's row as well, so row 2 is pack 1 and row 4 is pack 3.
constexpr int SMALL_SALE_ROW = 2;
constexpr int LARGE_SALE_ROW = 4;
constexpr float ROW_PITCH = 156;
constexpr Size BAND_SIZE{550, 140};

// These are for the top row.
constexpr Vec2 BAND_POSITION{44, 680};
constexpr Vec2 BUY_POSITION{482, 716};
constexpr Vec2 SALE_POSITION{522, 759};

// These are within a band.
constexpr Vec2 ITEM_POSITION{78, 70};
constexpr Vec2 AMOUNT_POSITION{150, 100};
constexpr LabelStyle AMOUNT{.size = 30, .anchor = {0, 0.5F}};
constexpr Vec2 PRICE_POSITION{405, 100};
constexpr LabelStyle PRICE{.size = 26, .anchor = {1, 0.5F}};
constexpr const char* UNKNOWN_PRICE = "?????";

constexpr Vec2 SALE_TEXT_OFFSET{0, 6};
constexpr LabelStyle SALE{.size = 20, .color = COLOR_SHOP_POP_BALLOON_TEXT};
constexpr float SALE_JUMP = 12;

// Moves a top-row position down by whole rows. Since y grows upwards, the band of row 2 stands at
// 680 - 2 * 156 = 368.
Vec2 inRow(int row, Vec2 topRowPosition) {
    return {topRowPosition.x, topRowPosition.y - static_cast<float>(row) * ROW_PITCH};
}

std::string describePack(int pack) {
    // The gap makes up for the smallest pack's single digit.
    return std::to_string(PURCHASE_ITEM_NUMS[pack]) + (pack == 0 ? " " : "") + text(Text::ItemUnit);
}

}

bool ShopPopup::init() {
    initModal(FRAME_LARGE);
    addCloseButton(Z_BUTTON, TAG_CLOSE);
    addHeading();
    addBand(VIDEO_ROW);
    addToFrame(ShopMovieAdButton::create(), Z_BUTTON, TAG_VIDEO);
    for (int pack = 0; pack < MAX_IAP_ITEM; ++pack)
        addPack(pack);
    addSaleBalloon(SMALL_SALE_ROW, Text::SaleSmall, TAG_SALE_SMALL);
    addSaleBalloon(LARGE_SALE_ROW, Text::SaleLarge, TAG_SALE_LARGE);
    addSaleBalloon(VIDEO_ROW, Text::SaleFree, TAG_SALE_FREE);

    // The listeners are in place before the store is asked, so that its answer cannot be missed.
    events().listen(CALLBACK_IAP_PRICE_FOR_POP, this, &ShopPopup::updatePrices);
    events().listen(CALLBACK_IAP_FOR_POP, this, &ShopPopup::endPurchase);
    events().listen(CUSTOM_EVENT_SHOP_STARTMOVIEAD, this, [this](const Value&) { removeFromParent(); });

    InAppPurchaseForCustom& store = InAppPurchaseForCustom::sharedInstance();
    // Held payments are credited before updateCount() runs, so the number shown already includes
    // them.
    store.saveHoldItem();
    // The store is asked only if at least one pack is still unlisted. updatePrices() then fills in
    // at once whatever is known, and runs again when the event arrives.
    if (!store.isPriceGetEnd())
        store.requestProduct();
    updatePrices();
    updateCount();
    return true;
}

void ShopPopup::addHeading() {
    addToFrame(QXUI::createLabel(text(Text::ShopTitle), {frameCenterX(), TITLE_Y}, TITLE), Z_TEXT, TAG_TITLE);
    addToFrame(QXUI::createLabel("", Vec2{frameCenterX(), 0} + COUNT_OFFSET, COUNT), Z_TEXT, TAG_COUNT);
}

Node* ShopPopup::addBand(int row) {
    Node* band = addToFrame(QXUI::createColorLayer(withOpacity(WHITE), BAND_SIZE), Z_BAND, TAG_FIRST_BAND + row);
    band->setPosition(inRow(row, BAND_POSITION));
    band->addChild(QXUI::createSprite("item.png", ITEM_POSITION), Z_ITEM, TAG_ITEM);
    return band;
}

void ShopPopup::addPack(int pack) {
    const int row = FIRST_PACK_ROW + pack;
    Node* band = addBand(row);
    band->addChild(QXUI::createLabel(describePack(pack), AMOUNT_POSITION, AMOUNT), Z_TEXT, TAG_AMOUNT);
    band->addChild(QXUI::createLabel("", PRICE_POSITION, PRICE), Z_TEXT, TAG_PRICE);
    Button* button = QXUI::createButtonBuySmall(inRow(row, BUY_POSITION), text(Text::Buy));
    onTapWithSparks(addToFrame(button, Z_BUTTON, TAG_FIRST_BUY + pack), [this, pack] { buy(pack); });
}

void ShopPopup::addSaleBalloon(int row, Text line, int tag) {
    Sprite* balloon = addToFrame(QXUI::createSprite("main_ui_sale.png", inRow(row, SALE_POSITION)), Z_SALE, tag);
    // The text is a child of the balloon and is placed from the balloon's own middle, so it moves
    // along with the jump.
    const Vec2 textPosition = balloon->getContentSize().center() + SALE_TEXT_OFFSET;
    balloon->addChild(QXUI::createLabel(text(line), textPosition, SALE), 0, TAG_SALE_TEXT);
    QXUtil::jumpInPlace(balloon, SALE_JUMP);
}

void ShopPopup::updatePrices() {
    for (int pack = 0; pack < MAX_IAP_ITEM; ++pack) {
        const std::string price = InAppPurchaseForCustom::sharedInstance().getPurchasePrice(pack);
        // All price labels share one tag, so the band has to be found first. Pack 0 is in row 1,
        // which gives the band tag 6 + 1 + 0 = 7.
        const Node* band = getPopup()->getChildByTag(TAG_FIRST_BAND + FIRST_PACK_ROW + pack);
        band->getChildByTag<Label>(TAG_PRICE)->setText(price.empty() ? UNKNOWN_PRICE : price);
    }
}

void ShopPopup::updateCount() {
    getPopup()->getChildByTag<Label>(TAG_COUNT)->setText(
        format("%d %s%s", gdm()->getItemBonusStage(), text(Text::ItemUnit).c_str(), text(Text::ItemsInHand).c_str()));
}

void ShopPopup::useItem() {
    if (gdm()->getItemBonusStage() < 1)
        return;
    events().post(CUSTOM_EVENT_TRANS_BONUSSCENE, 1);
}

void ShopPopup::buy(int pack) {
    // The whole pack must fit. If the limit were 99 and the pack held 10, a player with 89 items
    // could buy it and one with 90 could not.
    if (gdm()->getItemBonusStage() > MAX_PURCHASED_ITEMS - PURCHASE_ITEM_NUMS[pack]) {
        platform().showMessageBox("", text(Text::TooManyItems));
        return;
    }
    // The wait has to begin before the request, because an unlisted pack reports its failure
    // within the call, and the shade could otherwise go up after the purchase had ended.
    setWaiting(true);
    InAppPurchaseForCustom::sharedInstance().putAppPurchase(pack);
}

// Runs for success, failure and timeout alike. It needs no status, since the count is reread from
// the save data and is simply unchanged when nothing was credited.
void ShopPopup::endPurchase() {
    setWaiting(false);
    updateCount();
}

void ShopPopup::setWaiting(bool waiting) {
    // Removing any old shade first keeps it single when waiting is set twice in a row.
    removeChildByTag(TAG_SHADE);
    if (waiting)
        addChild(QXUI::createColorLayerFull(COLOR_POPUP_SHADE), Z_SHADE, TAG_SHADE);
    // Only buttons that are direct children of the frame are reached, and the cast skips its bands
    // and labels. The video row keeps its button inside itself and may still be counting down, so
    // it is told separately and decides from its stored state.
    for (const Handle<Node>& child : getPopup()->getChildren())
        if (auto* button = dynamic_cast<Button*>(child.get()))
            QXUI::buttonSetEnable(button, !waiting);
    getPopup()->getChildByTag<ShopMovieAdButton>(TAG_VIDEO)->setMenuEnabledFromWithOut(!waiting);
}
