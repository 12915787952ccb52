/*
 * Drives the shop popup against a scripted store: a test opens the shop through its event, taps a
 * pack, hands over an answer and reads the statuses posted on CALLBACK_IAP_FOR_POP, the close
 * button and the saved item count. The store stays silent until told to speak, so a test decides
 * if and when a payment arrives, and lets a frame pass before it looks at the effect. The last
 * test needs no popup: it follows InAppPurchaseManager's requests to the host and the callbacks
 * that return.
 */
#include "config/Events.h"
#include "config/Settings.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/widgets/Button.h"
#include "outing/SubLayer.h"
#include "rewards/AttachedSdk.h"
#include "rewards/shop/InAppPurchaseManager.h"
#include "rewards/shop/PurchaseSdk.h"
#include "rewards/shop/ShopPopup.h"
#include "story/StoryTest.h"

using namespace engine;

namespace {

// The pack number is added to this tag, so pack 3 is looked up as tag 5.
constexpr int TAG_FIRST_BUY = 2;
constexpr int TAG_CLOSE = 0;

/// A store that lists every pack, and answers only when the test says so.
class ScriptedStore final : public PurchaseSdk {
public:
    // Only the listener's address is kept, so init must have run before listProducts or answer,
    // and the listener must still be alive then.
    void init(PurchaseListener& listener, bool /*debug*/) override { listener_ = &listener; }
    void requestProducts() override { ++productRequests; }
    void purchase(const std::string& productName) override { purchases.push_back(productName); }
    void restore() override {}

    // Pack 1 is listed as product1 at $1.99, and product1 is also the name expected in purchases
    // after a tap on that pack.
    void listProducts() {
        std::vector<Product> products;
        products.reserve(MAX_IAP_ITEM);
        for (int pack = 0; pack < MAX_IAP_ITEM; ++pack)
            products.push_back({format("product%d", pack), IN_APP_PURCHASE_IDS[pack], format("$%d.99", pack)});
        listener_->onProducts(products);
    }
    // Does not ask whether a purchase is pending, so a test can also deliver a repeated or
    // restored payment that no tap began.
    void answer(PurchaseResult result) { listener_->onPurchase(std::move(result)); }

    int productRequests = 0;
    std::vector<std::string> purchases;

private:
    PurchaseListener* listener_ = nullptr;
};

class Shop : public StoryTest {
protected:
    /// Opens the shop as its event does.
    ShopPopup* open(int items, bool withStore = true) {
        start({.items = items});
        if (withStore)
            AttachedSdk<PurchaseSdk>::attach(store);
        // Listening starts before the shop opens, so no status can be missed. The products follow
        // only after the shop has settled, because listing them needs the listener that init hands
        // over.
        events().listen(CALLBACK_IAP_FOR_POP, nullptr, [this](const Value& status) { ends.push_back(status.asInt()); });
        events().post(CUSTOM_EVENT_POP_SHOP_OPEN);
        settle();
        if (withStore) {
            store.listProducts();
            player.nextFrame();
        }
        return screen::find<ShopPopup>();
    }

    // Needs an open shop: without one, find returns null and the call would go through it.
    Button* buyButton(int pack) const {
        return screen::find<ShopPopup>()->getPopup()->getChildByTag<Button>(TAG_FIRST_BUY + pack);
    }
    void buy(int pack) { player.tap(screen::centerOf(*buyButton(pack))); }
    // Reads the wait from the close button, which is disabled while a purchase is under way.
    bool isWaiting() const {
        return !screen::find<ShopPopup>()->getPopup()->getChildByTag<Button>(TAG_CLOSE)->isEnabled();
    }

    ScriptedStore store;
    // Statuses in the order they were posted; IAP_RTN codes and PurchaseStatus values cast to int
    // share this list.
    std::vector<int> ends;
};

TEST_F(Shop, ShowsTheStoresPricesAndTheItemsInHand) {
    open(12);
    screenshot("shop");
    EXPECT_EQ(store.productRequests, 1);
    for (const char* price : {"$0.99", "$1.99", "$2.99", "$3.99"})
        EXPECT_TRUE(screen::showsText(price)) << price;
    EXPECT_TRUE(screen::showsText(format("12 %s%s", text(Text::ItemUnit).c_str(), text(Text::ItemsInHand).c_str())));
}

TEST_F(Shop, ABuyThatTheStoreNeverAnswersEndsInAnError) {
    open(12);
    buy(1);
    EXPECT_THAT(store.purchases, testing::ElementsAre("product1"));
    EXPECT_TRUE(isWaiting());
    // One second short of the limit the shop must still wait; two more seconds end one second past
    // it, so the test does not hang on the exact frame.
    player.wait(std::chrono::seconds(SEC_PURCHASE_TIMEOUT) - 1s);
    EXPECT_TRUE(isWaiting());
    player.wait(2s);
    EXPECT_THAT(ends, testing::ElementsAre(IAP_RTN_ERROR_PURCHASE));
    EXPECT_FALSE(isWaiting());

    // The shop closes, and the main screen plays on.
    tapAndSettle(CLOSE);
    EXPECT_TRUE(isPlaying());
    player.leaveApp();
    EXPECT_EQ(savedGame("ItemBonusStage"), 12);
}

TEST_F(Shop, OnlyASuccessIsCreditedAndEachPaymentOnlyOnce) {
    struct Case {
        PurchaseResult result;
        /// A store reports again, unasked, a payment that it is not sure was heard.
        bool reportedAgain;
        // The running total after this row: 12 + 25 = 37, the repeat adds nothing, then 5 at a
        // time gives 42, 47 and 52.
        int items;
    };
    // The same order1 fails and is cancelled before it succeeds, so an order id may count as used
    // only once it has been credited.
    const Case cases[] = {
        {{PurchaseStatus::Failure, "gems_25", "order1"}, false, 12},
        {{PurchaseStatus::Cancelled, "gems_25", "order1"}, false, 12},
        {{PurchaseStatus::Success, "gems_25", "order1"}, false, 37},
        {{PurchaseStatus::Success, "gems_25", "order1"}, true, 37},
        {{PurchaseStatus::Success, "gems_5", "order2"}, false, 42},
        // A store that gives no order id: such payments cannot be told apart, and none is a repeat.
        {{PurchaseStatus::Success, "gems_5", ""}, false, 47},
        {{PurchaseStatus::Success, "gems_5", ""}, false, 52},
    };
    open(12);
    for (const auto& [result, reportedAgain, items] : cases) {
        if (!reportedAgain)
            buy(1);
        store.answer(result);
        player.nextFrame();
        EXPECT_FALSE(isWaiting());
        EXPECT_EQ(savedGameAfterLeaving("ItemBonusStage"), items)
            << result.orderId << " " << static_cast<int>(result.status);
    }
    // Seven answers give six ends, because the repeated order1 is not announced again.
    EXPECT_THAT(ends, testing::ElementsAre(static_cast<int>(PurchaseStatus::Failure),
                                           static_cast<int>(PurchaseStatus::Cancelled), IAP_RTN_SUCCESS,
                                           IAP_RTN_SUCCESS, IAP_RTN_SUCCESS, IAP_RTN_SUCCESS));
    // No answer is left to wait for.
    player.wait(std::chrono::seconds(SEC_PURCHASE_TIMEOUT + 1));
    // A timeout still running for an answered purchase would have added a seventh end by now.
    EXPECT_EQ(ends.size(), 6U);
}

TEST_F(Shop, NoPurchaseRaisesTheItemsAboveTheMost) {
    open(990);
    // The payment comes without a tap, so no check at the buy button can stop it. 990 + 25 would
    // be 1015; the credit itself has to stop at the limit.
    store.answer({PurchaseStatus::Success, "gems_25", "restored"});
    player.nextFrame();
    player.leaveApp();
    EXPECT_EQ(savedGame("ItemBonusStage"), MAX_PURCHASED_ITEMS);
}

TEST_F(Shop, APackThatWouldPassTheMostItemsIsNotOffered) {
    // For pack 0 the rows lie on both sides of the limit: from 994 items it is still sold, from
    // 995 it is refused.
    const std::tuple<int, int, bool> cases[] = {{990, 1, false}, {994, 0, true}, {995, 0, false}, {639, 3, true}};
    for (const auto& [items, pack, sold] : cases) {
        open(items);
        // Counted before the tap, so that only this row's boxes matter: a refusal adds one, a sale
        // none.
        const std::size_t messages = device.getMessageBoxes().size();
        buy(pack);
        EXPECT_EQ(store.purchases.size(), sold ? 1U : 0U) << items << " " << pack;
        EXPECT_EQ(isWaiting(), sold);
        EXPECT_EQ(device.getMessageBoxes().size(), messages + (sold ? 0 : 1));
        if (!sold) {
            EXPECT_EQ(device.getMessageBoxes().back().text, text(Text::TooManyItems));
        }
        // The rows share one store: without this, the sale at 994 would still be listed when the
        // row at 995 expects no purchase.
        store.purchases.clear();
    }
}

TEST_F(Shop, WithoutAStoreNothingIsSoldAndTheShopWaitsForNothing) {
    open(12, false);
    EXPECT_TRUE(screen::showsText("?????"));
    buy(0);
    player.nextFrame();
    // The failure is there after a single frame; nothing waits for the purchase timeout.
    EXPECT_THAT(ends, testing::ElementsAre(static_cast<int>(PurchaseStatus::Failure)));
    EXPECT_FALSE(isWaiting());
    player.leaveApp();
    EXPECT_EQ(savedGame("ItemBonusStage"), 12);
}

TEST_F(Shop, AnItemSpentFromTheShopOpensTheBonusStage) {
    ShopPopup* shop = open(0);
    shop->useItem();
    settle();
    EXPECT_NE(screen::find<ShopPopup>(), nullptr);
    EXPECT_EQ(screen::find<SubLayer>(), nullptr);

    shop = open(2);
    shop->useItem();
    settle();
    EXPECT_NE(screen::find<SubLayer>(), nullptr);
    player.wait(BONUS_CUT_IN);
    EXPECT_EQ(savedGameAfterLeaving("ItemBonusStage"), 1);
}

TEST_F(Shop, AnActivityThatSellsByItselfIsAskedThroughTheHostAndHeardWhileItsManagerLives) {
    start();
    std::vector<std::string> heard;
    auto manager = makeHandle<InAppPurchaseManager>(InAppPurchaseManager::Handlers{
        .onPrice = [&](int pack,
                       const std::string& price) { heard.push_back(format("price %d %s", pack, price.c_str())); },
        .onPurchase = [&](int pack, int status) { heard.push_back(format("purchase %d %d", pack, status)); },
        .onRestore = [&](int status) { heard.push_back(format("restore %d", status)); },
    });
    // The host may have been called while the game started, so the three requests are read from
    // this index on.
    const std::size_t before = device.getHost().getCalls().size();
    manager->requestProduct();
    manager->requestPurchasing(2);
    manager->requestRestore();
    const auto& calls = device.getHost().getCalls();
    ASSERT_EQ(calls.size(), before + 3);
    EXPECT_THAT(calls[before], testing::FieldsAre("AppActivity", "requestProduct", "()V", ValueVector{}));
    EXPECT_THAT(calls[before + 1], testing::FieldsAre("AppActivity", "requestPurchasing", "(I)V", ValueVector{2}));
    EXPECT_THAT(calls[before + 2], testing::FieldsAre("AppActivity", "requestRestore", "()V", ValueVector{}));

    const auto answer = [this] {
        deliverHostCallback("inAppPurchasePriceCallback", {1, "$1.99"});
        deliverHostCallback("inAppPurchaseCallback", {2, IAP_RTN_CANCEL});
        deliverHostCallback("inAppPurchaseRestoreCallback", {IAP_RTN_ERROR_OFFLINE});
        player.nextFrame();
    };
    answer();
    // The pack passes through unchanged, and the codes arrive as plain numbers: IAP_RTN_CANCEL as
    // 3, IAP_RTN_ERROR_OFFLINE as -3.
    EXPECT_THAT(heard, testing::ElementsAre("price 1 $1.99", "purchase 2 3", "restore -3"));
    // With the handle gone, the same three callbacks must reach none of the handlers, which hold
    // references to this test's locals.
    manager = nullptr;
    answer();
    EXPECT_EQ(heard.size(), 3U);
}

}
