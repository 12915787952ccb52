#pragma once

// The activity's own purchase methods. They answer through an `InAppPurchaseManager`.

namespace InAppPurchaseJni {

void requestProduct();
void requestPurchasing(int pack);
void requestRestore();

}
