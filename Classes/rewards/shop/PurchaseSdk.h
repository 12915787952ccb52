#pragma once

// What the game needs of a store's SDK. It may call its listener on any thread.

#include <string>
#include <vector>

struct Product {
    /// What the SDK knows it by.
    std::string name;
    /// What the store knows it by: one of IN_APP_PURCHASE_IDS.
    std::string id;
    /// As it is shown, with its currency.
    std::string price;
};

enum class PurchaseStatus { Success = 0, Failure = 1, Cancelled = 2 };

struct PurchaseResult {
    PurchaseStatus status;
    std::string productId{};
    /// Each payment has its own, which is the same whenever that payment is reported again.
    std::string orderId{};
};

class PurchaseListener {
public:
    virtual ~PurchaseListener() = default;

    virtual void onProducts(std::vector<Product> products) = 0;
    virtual void onPurchase(PurchaseResult result) = 0;
};

class PurchaseSdk {
public:
    virtual ~PurchaseSdk() = default;

    virtual void init(PurchaseListener& listener, bool debug) = 0;
    virtual void requestProducts() = 0;
    virtual void purchase(const std::string& productName) = 0;
    /// Reports the payments that an earlier run never heard of.
    virtual void restore() = 0;
};
