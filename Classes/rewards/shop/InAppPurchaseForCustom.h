#pragma once

#include "engine/scene/Node.h"

#include <string>

struct PurchaseResult;

/// Sells the packs of bonus-stage items, which count from 0. It lives for the run, so that a payment is credited even
/// when it is confirmed long after the shop has closed.
class InAppPurchaseForCustom final : public engine::Node {
public:
    static InAppPurchaseForCustom& sharedInstance();

    InAppPurchaseForCustom();

    /// CALLBACK_IAP_PRICE_FOR_POP is posted if the store answers.
    void requestProduct();
    /// Empty while it is unknown.
    std::string getPurchasePrice(int pack) const;
    bool isPriceGetEnd() const;

    /// Always ends in CALLBACK_IAP_FOR_POP: with the `PurchaseStatus`, or with IAP_RTN_ERROR_PURCHASE when the store
    /// has been silent for SEC_PURCHASE_TIMEOUT.
    void putAppPurchase(int pack);
    /// Credits what was paid for before the save data was loaded.
    void saveHoldItem();

private:
    void requestPurchaseEndCallback(const PurchaseResult& result);
    void setDB(int items);
    void giveUp();
    void report(int status);

    int heldItems_ = 0;
};
