#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
class Button;
class Label;
class Node;
}
class VrkRewardWindow;

// What the game says to the host.
constexpr const char* COMMAND_START = "start";
constexpr const char* COMMAND_VIDEO_INFO_CHARA = "ShowVideo_InfoChara";
constexpr const char* COMMAND_VIDEO_ITEM = "ShowVideo_Item";
constexpr const char* COMMAND_VIDEO_EXP = "ShowVideo_Exp";
constexpr const char* COMMAND_QUIT = "Quit";

/// The game's one link to the host's reward videos. It keeps the offers' cooldowns across restarts, holds a video's
/// reward until the player confirms it on a main screen, and knows how the Back key quits.
class Vrkmanager {
public:
    /// The numbers are the host's codes.
    enum class Reward { None, InfoCharaItems, PopupItems, Nothing, SpecialFood };

    static Vrkmanager* getInstance();

    /// Chooses the design size for a frame whose width is `ratio` times its height. Where no rule fits, `width` and
    /// `height` stay as they are.
    static void SHOW_ALL(float minWidth, float maxWidth, float minHeight, float maxHeight, float ratio, float& width,
                         float& height);
    static std::string formatTime(int seconds);

    // The host.
    void initJni();
    /// Says whether the command reached the host.
    static bool VrkManagerCallJni(const char* command);
    void JavaCallBack(int code);
    /// Saves the game as when it goes to the background, and ends the run.
    static void quit();

    /// Makes a main or outing screen that is being built the home of the offers, the reward window and the update.
    void registerScreen(engine::Node* screen, bool isMain);
    void VrkmanagerUpdate(float seconds);

    // Each opens its layer on the registered screen, if there is one.
    void CreatADVideoLayer() const;
    void CreatADVideoLayerForChara() const;
    void CreatEscLayer() const;

    // Cooldowns.
    void SetInfoCharaCD();
    /// The seconds until the info character may come, plus one.
    int GetInfoCharaCD() const;
    void SetItemCD() { restart(item()); }
    void SetExpCD() { restart(exp()); }
    /// While that cooldown counts: disables a popup's video button and shows the time left over it, until it ends.
    void guardItemButton(engine::Button* button) { guard(item(), button); }
    void guardExpButton(engine::Button* button) { guard(exp(), button); }

    /// Posts "ClosecharaEat" a second after the last call.
    void OnTouchState();

    /// Grants the pending reward. Only a main screen can take it: elsewhere it stays pending, also across runs.
    void ShowReward();
    /// While rewards are held back, the window stays away, so that a reward cannot break into a meal or an evolution.
    void holdRewards(bool held);

    bool useNativeQuit = true;
    bool isQuitDialog = false;
    engine::Weak<engine::Node> parentNode;
    bool isMainScene = true;

    const std::uint32_t infoCharaCD = 150;
    const std::uint32_t itemCD = 300;
    const std::uint32_t talkCD = 1800;
    const std::uint32_t expCD = 1800;
    bool isItemCounting = false;
    bool isTalkCounting = false;
    bool isExpCounting = false;

private:
    /// The running view of a cooldown whose start second is stored.
    struct Countdown {
        std::uint32_t start = 0;
        float elapsed = 0;
        engine::Weak<engine::Button> button;
        engine::Weak<engine::Label> label;
    };
    struct Cooldown {
        const char* key;
        std::uint32_t duration;
        bool& isCounting;
        Countdown& countdown;
    };

    Cooldown item() { return {"ItemStartTime", itemCD, isItemCounting, item_}; }
    Cooldown talk() { return {"TalkStartTime", talkCD, isTalkCounting, talk_}; }
    Cooldown exp() { return {"ExpStartTime", expCD, isExpCounting, exp_}; }

    void LoadDBAndSetCD();
    void storeFirstCooldowns();
    static void setCD(const Cooldown& cooldown);
    static void restart(const Cooldown& cooldown);
    static void guard(const Cooldown& cooldown, engine::Button* button);
    static void countDown(const Cooldown& cooldown, float seconds);
    void countDownEating(float seconds);

    void CreateRewardWindow();
    void ShowRewardWindow() const;
    static bool isReward(int code);
    /// Also in storage, as the host's code of the reward.
    void setPendingReward(Reward reward);
    /// Takes up, once a run, the reward that an earlier run left unconfirmed.
    void loadPendingReward();

    std::uint32_t infoCharaStart = 0;
    Countdown item_;
    Countdown talk_;
    Countdown exp_;

    bool isEatClosing = false;
    float eatCloseTime = 0;

    Reward rewardKind = Reward::None;
    bool pendingRewardLoaded_ = false;
    engine::Weak<VrkRewardWindow> rewardWindow;
    bool rewardsHeld_ = false;
};
