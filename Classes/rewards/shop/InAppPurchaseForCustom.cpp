/*
 * Starts purchases of packs through IAPController and turns confirmed payments into bonus-stage
 * items. A paid amount first goes into heldItems_ and moves into the save data once gdm() exists,
 * so a payment confirmed before then waits in memory. Every outcome leaves through report(), which
 * also ends the timeout.
 */
#include "rewards/shop/InAppPurchaseForCustom.h"

#include "config/Events.h"
#include "config/Settings.h"
#include "core/GameDM.h"
#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "rewards/shop/IAPController.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace {

constexpr int FAILURE = static_cast<int>(PurchaseStatus::Failure);

struct Instance {
    Handle<InAppPurchaseForCustom> node = makeHandle<InAppPurchaseForCustom>();
};

const Product* findProduct(const std::string& id) {
    return IAPController::sharedInstance().findProduct(id);
}

}

InAppPurchaseForCustom& InAppPurchaseForCustom::sharedInstance() {
    return *perRun<Instance>().node;
}

InAppPurchaseForCustom::InAppPurchaseForCustom() {
    // The node is made by perRun and not by a scene, so it enters by its own call.
    onEnter();
    IAPController::sharedInstance().initial({
        .onProducts = [] { events().post(CALLBACK_IAP_PRICE_FOR_POP); },
        .onPurchase = [this](const PurchaseResult& result) { requestPurchaseEndCallback(result); },
    });
}

void InAppPurchaseForCustom::requestProduct() {
    IAPController::sharedInstance().Refresh();
}

std::string InAppPurchaseForCustom::getPurchasePrice(int pack) const {
    const Product* product = findProduct(IN_APP_PURCHASE_IDS[pack]);
    return product != nullptr ? product->price : "";
}

bool InAppPurchaseForCustom::isPriceGetEnd() const {
    // A null pointer counts as false, so one unlisted pack makes the whole answer false.
    return std::ranges::all_of(IN_APP_PURCHASE_IDS, findProduct);
}

void InAppPurchaseForCustom::putAppPurchase(int pack) {
    const Product* product = findProduct(IN_APP_PURCHASE_IDS[pack]);
    if (product == nullptr) {
        report(FAILURE);
        return;
    }
    scheduleOnce(&InAppPurchaseForCustom::giveUp, SEC_PURCHASE_TIMEOUT);
    IAPController::sharedInstance().Purchase(product->name);
}

void InAppPurchaseForCustom::requestPurchaseEndCallback(const PurchaseResult& result) {
    if (result.status != PurchaseStatus::Success) {
        report(static_cast<int>(result.status));
        return;
    }
    const auto id = std::ranges::find(IN_APP_PURCHASE_IDS, result.productId);
    if (id == IN_APP_PURCHASE_IDS.end()) {
        logError("The store has sold \"%s\", which is none of the packs", result.productId.c_str());
        report(FAILURE);
        return;
    }
    // The position in the id list picks the amount, so both lists must keep the same order.
    // Crediting comes before the report, because the shop rereads its count when it hears of the
    // end.
    setDB(PURCHASE_ITEM_NUMS[id - IN_APP_PURCHASE_IDS.begin()]);
    report(IAP_RTN_SUCCESS);
}

void InAppPurchaseForCustom::setDB(int items) {
    heldItems_ += items;
    saveHoldItem();
}

void InAppPurchaseForCustom::saveHoldItem() {
    if (heldItems_ == 0 || gdm() == nullptr)
        return;
    // Without the lower bound of 0, a count already above the limit would give a negative room and
    // take items away.
    const int room = std::max(MAX_PURCHASED_ITEMS - gdm()->getItemBonusStage(), 0);
    gdm()->addItemBonusStage(std::min(std::exchange(heldItems_, 0), room));
    events().post(CUSTOM_EVENT_MENU_ITEM_BALOON_ACTION);
    gdm()->saveGameData();
}

// Only the waiting ends here. A result that arrives later still passes through
// requestPurchaseEndCallback, is credited and is reported as well.
void InAppPurchaseForCustom::giveUp() {
    report(IAP_RTN_ERROR_PURCHASE);
}

void InAppPurchaseForCustom::report(int status) {
    logDebug("[InAppPurchaseForCustom] status[%d]", status);
    // Otherwise the timeout would report an error after the purchase had already ended.
    unschedule(&InAppPurchaseForCustom::giveUp);
    events().post(CALLBACK_IAP_FOR_POP, status);
}
