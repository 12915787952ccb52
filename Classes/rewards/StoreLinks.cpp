/*
 * Compares the parsed host of an address with that of the game's store page, and passes a match to
 * the platform to open.
 */
#include "rewards/StoreLinks.h"

#include "config/Settings.h"
#include "engine/Services.h"
#include "engine/ports/Network.h"
#include "engine/ports/Platform.h"

using namespace engine;

bool openIfStoreLink(const std::string& address) {
    const std::optional<Address> store = platform().getNetwork().parseAddress(URL_ANDROID_STORE);
    const std::optional<Address> link = platform().getNetwork().parseAddress(address);
    // If either address cannot be parsed, the answer is false and nothing opens.
    if (!store || !link || link->host != store->host)
        return false;
    platform().openUrl(link->text);
    return true;
}
