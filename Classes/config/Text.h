#pragma once

// The lines of the table "db_text", which `text()` gives in the player's language, and the texts that have no table.

enum class Text {
    // The item popup.
    ItemName = 0,
    ItemUnit = 3,
    ItemDescription = 10,
    PlayBonus = 11,
    GetItems = 12,

    // Captions of the bottom buttons.
    Items = 4,
    Outing = 5,
    Home = 6,

    // Buttons of the story pages.
    Next = 7,
    Back = 8,
    ToList = 9,

    // The shop.
    ShopTitle = 13,
    Buy = 14,
    ShopWatchVideo = 15,
    ShopVideoReady = 16,
    ShopVideoWait = 17,
    ItemsInHand = 18,
    SaleFree = 19,
    SaleSmall = 20,
    SaleLarge = 21,
    TooManyItems = 67,

    // The collections. The endings' titles follow one another, with the final ending's last.
    StageLocked = 22,
    FoodLocked = 23,
    OpeningTitle = 24,
    FirstEndingTitle = 25,
    FinalEndingTitle = 28,
    /// Takes the percentage.
    Completion = 38,

    // The request for a review.
    ReviewRequest = 30,
    WriteReview = 31,
    ReviewLater = 32,

    // After an ending, and after an evolution.
    LeadClear = 33,
    VisitStore = 34,
    RaiseSecond = 35,
    RaiseThird = 36,
    Evolved = 37,

    // Confirming the branch.
    ForkGoOn = 39,
    ForkReadAgain = 40,
    ForkConfirm = 41,

    // Videos.
    WatchVideo = 42,
    VideoOffer = 43,
    VideoWarning = 44,
    VideoUnavailable = 45,
    VideoThanks = 46,
    VideoReward = 47,

    // Sharing, and the words before and after the seconds of an offer's countdown.
    CountdownPrefix = 48,
    CountdownSuffix = 49,
    ShareRequest = 50,
    SharePost = 61,
    ShareThanks = 62,

    // Refilling the special food.
    RefillOffer = 51,
    RefillWithItems = 52,
    RefillWithVideo = 53,
    Refilled = 54,
    AlreadyFull = 55,

    // The settings.
    SettingsTitle = 56,
    Music = 57,
    Sounds = 58,
    Voices = 59,
    Notifications = 60,

    // The notification that a heroine's special food has grown back.
    FoodReadyA = 63,
    FoodReadyB = 64,

    // The update news.
    NewsHeadline = 69,
    NewsBanners = 70,
};

/// The line that lies `count` lines further down.
constexpr Text operator+(Text line, int count) {
    return static_cast<Text>(static_cast<int>(line) + count);
}

constexpr const char* TXT_TITLE_START = "点  击  开  始";
constexpr const char* TXT_LIST_NO_PICTURE = "No Picture";
constexpr const char* TXT_LIST_NO_TITLE = "??????";
