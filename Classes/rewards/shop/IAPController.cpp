/*
 * Stands between the game and the attached purchase SDK: requests go out to it, and products and
 * payment results come back to the handlers on the main thread. `initial` has to come first, as it
 * stores the handlers and registers this object with the SDK. Without an SDK a purchase is
 * reported as failed, while the other requests do nothing.
 */
#include "rewards/shop/IAPController.h"

#include "engine/base/MainThread.h"
#include "rewards/AttachedSdk.h"

#include <algorithm>

using namespace engine;

IAPController& IAPController::sharedInstance() {
    return perRun<IAPController>();
}

void IAPController::initial(Handlers handlers) {
    handlers_ = std::move(handlers);
    if (PurchaseSdk* sdk = AttachedSdk<PurchaseSdk>::get())
        sdk->init(*this, false);
}

void IAPController::Refresh() {
    if (PurchaseSdk* sdk = AttachedSdk<PurchaseSdk>::get())
        sdk->requestProducts();
}

void IAPController::Purchase(const std::string& productName) {
    if (PurchaseSdk* sdk = AttachedSdk<PurchaseSdk>::get())
        sdk->purchase(productName);
    else
        onPurchase({PurchaseStatus::Failure});
}

void IAPController::Restore() {
    if (PurchaseSdk* sdk = AttachedSdk<PurchaseSdk>::get())
        sdk->restore();
}

// The pointer leads into `products_`, so it must not be kept beyond the next product list.
const Product* IAPController::findProduct(const std::string& id) const {
    const auto found = std::ranges::find(products_, id, &Product::id);
    return found != products_.end() ? &*found : nullptr;
}

void IAPController::onProducts(std::vector<Product> products) {
    mainThread().post([this, products = std::move(products)] {
        // Stored first, so that the handler already finds the new products.
        products_ = products;
        handlers_.onProducts();
    });
}

void IAPController::onPurchase(PurchaseResult result) {
    // A success with a known order id is dropped: if order X is reported twice, `insert` refuses
    // it the second time and the handler runs once. Other results are passed on each time.
    mainThread().post([this, result = std::move(result)] {
        // Without an order id, a payment cannot be told from another, and is passed on.
        const bool isRepeat = result.status == PurchaseStatus::Success && !result.orderId.empty() &&
                              !paidOrders_.insert(result.orderId).second;
        if (!isRepeat)
            handlers_.onPurchase(result);
    });
}
