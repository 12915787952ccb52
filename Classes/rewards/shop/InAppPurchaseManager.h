#pragma once

#include "engine/base/Ref.h"
#include "rewards/shop/InAppPurchaseJni.h"

#include <functional>
#include <string>

/// The way to the store for an activity that deals with it itself, in place of an SDK. The newest manager hears the
/// activity's answers, for as long as it lives.
class InAppPurchaseManager final : public engine::Ref {
public:
    /// All three are needed. A status is one of IAP_RTN_.
    struct Handlers {
        std::function<void(int pack, const std::string& price)> onPrice;
        std::function<void(int pack, int status)> onPurchase;
        std::function<void(int status)> onRestore;
    };

    explicit InAppPurchaseManager(Handlers handlers);

    void requestProduct() const { InAppPurchaseJni::requestProduct(); }
    void requestPurchasing(int pack) const { InAppPurchaseJni::requestPurchasing(pack); }
    void requestRestore() const { InAppPurchaseJni::requestRestore(); }

private:
    Handlers handlers_;
};
