#pragma once

#include "rewards/shop/PurchaseSdk.h"

#include <functional>
#include <set>

/// The main thread's end of the purchase SDK. It keeps the products, and passes each payment on once. Without an SDK
/// there are no products, and a purchase fails.
class IAPController final : public PurchaseListener {
public:
    struct Handlers {
        std::function<void()> onProducts;
        std::function<void(const PurchaseResult&)> onPurchase;
    };

    static IAPController& sharedInstance();

    /// Comes first.
    void initial(Handlers handlers);
    void Refresh();
    void Purchase(const std::string& productName);
    void Restore();
    /// Null when the store has not listed it.
    const Product* findProduct(const std::string& id) const;

    void onProducts(std::vector<Product> products) override;
    void onPurchase(PurchaseResult result) override;

private:
    Handlers handlers_;
    std::vector<Product> products_;
    std::set<std::string> paidOrders_;
};
