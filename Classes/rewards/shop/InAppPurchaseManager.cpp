/*
 * Registers three host callbacks that unpack the activity's answers by position and pass them to
 * the handlers. Each callback holds the manager weakly, so it does not keep it alive, and an
 * answer that comes after its end is dropped.
 */
#include "rewards/shop/InAppPurchaseManager.h"

#include "engine/ports/Host.h"

using namespace engine;

InAppPurchaseManager::InAppPurchaseManager(Handlers handlers) : handlers_(std::move(handlers)) {
    const Weak<InAppPurchaseManager> manager(this);
    setHostCallback("inAppPurchasePriceCallback", [manager](const Value& answer) {
        if (manager)
            manager->handlers_.onPrice(answer.at(0).asInt(), answer.at(1).asString());
    });
    setHostCallback("inAppPurchaseCallback", [manager](const Value& answer) {
        if (manager)
            manager->handlers_.onPurchase(answer.at(0).asInt(), answer.at(1).asInt());
    });
    setHostCallback("inAppPurchaseRestoreCallback", [manager](const Value& answer) {
        if (manager)
            manager->handlers_.onRestore(answer.at(0).asInt());
    });
}
