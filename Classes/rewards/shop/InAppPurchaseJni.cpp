/*
 * Forwards each request by name and JNI signature to the host's AppActivity; (I)V takes one int,
 * ()V takes nothing, and neither returns a result.
 */
#include "rewards/shop/InAppPurchaseJni.h"

#include "engine/Services.h"
#include "engine/ports/Host.h"
#include "engine/ports/Platform.h"

using namespace engine;

void InAppPurchaseJni::requestProduct() {
    platform().getHost().call({"AppActivity", "requestProduct", "()V"}, {});
}

void InAppPurchaseJni::requestPurchasing(int pack) {
    platform().getHost().call({"AppActivity", "requestPurchasing", "(I)V"}, {pack});
}

void InAppPurchaseJni::requestRestore() {
    platform().getHost().call({"AppActivity", "requestRestore", "()V"}, {});
}
