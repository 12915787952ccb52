/*
 * Links the game with the host: commands go out as strings, and integer codes come back through
 * JavaCallBack. A reward code is stored, shown in the reward window and granted by ShowReward.
 * Cooldowns keep their start second in storage, while the frame update advances a running copy for
 * the buttons. registerScreen ties these together for each new screen, and the screen's nodes are
 * held weakly, so they may vanish at any time.
 */
#include "rewards/Vrkmanager.h"

#include "config/Events.h"
#include "core/GameDM.h"
#include "engine/Application.h"
#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/KeyValueStore.h"
#include "engine/ports/Host.h"
#include "engine/scene/Director.h"
#include "framework/QXUI.h"
#include "framework/QXUtil.h"
#include "rewards/VrkADLayerForChara.h"
#include "rewards/VrkADVideoLayer.h"
#include "rewards/VrkESCLayer.h"
#include "rewards/VrkRewardWindow.h"
#include "rewards/VrkUpdateNode.h"

#include <array>
#include <limits>
#include <utility>

using namespace engine;

namespace {

// The signature stands for one string argument and no result, and must match the host's method.
constexpr HostMethod VRK_CALL_JAVA{"AppActivity", "VrkCallJava", "(Ljava/lang/String;)V"};
constexpr const char* VRK_CALL_C = "VrkCallC";
// Control codes must stay clear of the reward codes 1 to 4, which JavaCallBack tests first.
constexpr int CODE_QUIT = 50;
constexpr int CODE_STAY = 51;
constexpr int CODE_HOST_ASKS_BEFORE_QUITTING = 99;

// Counts registered screens; zero marks the very first one, whose cooldowns have no stored start
// yet.
constexpr const char* KEY_SCREENS_BUILT = "GameTime";
constexpr const char* KEY_INFO_CHARA_START = "InfoCharaStartTime";
/// The reward of a video that has not been confirmed yet, so that a closed game offers it again.
constexpr const char* KEY_PENDING_REWARD = "PendingReward";
constexpr std::uint32_t FIRST_VISIT_SECONDS = 30;
constexpr float EAT_CLOSE_SECONDS = 1;

constexpr int Z_LAYER = 9999;
// Above Z_LAYER, so a reward covers an open offer or quit question.
constexpr int Z_REWARD_WINDOW = 99999;
constexpr float COUNTDOWN_FONT_SIZE = 25;
constexpr const char* CLOCK_CHANGED = "您修改了系统时间";

/// Differences of these seconds wrap, so a start in the future counts as long ago.
std::uint32_t now() {
    return static_cast<std::uint32_t>(platform().getWallClock());
}

std::uint32_t loadSecond(const char* key) {
    return static_cast<std::uint32_t>(keyValueStore().getInteger(key));
}

std::uint32_t storeSecond(const char* key, std::uint32_t second) {
    // The cast may turn a large second negative, and loadSecond's cast restores the same value.
    keyValueStore().setInteger(key, static_cast<int>(second));
    return second;
}

template <class ModalLayer>
void openOn(const Weak<Node>& screen) {
    if (screen)
        screen->addChild(ModalLayer::create(), Z_LAYER);
}

}

Vrkmanager* Vrkmanager::getInstance() {
    return &perRun<Vrkmanager>();
}

// Takes the first rule that fits, so the order matters: the full width range is tried before
// either end of it. With widths 600 to 800 and heights 900 to 1200, ratio 0.5 gives heights 1200
// and 1600; only the narrow one fits, so the size is 600 by 1200. Ratio 0.8 gives 750 and 1000,
// and the third rule chooses 800 by 1000. The last three rules handle frames where neither height
// fits. The ratio must not be zero.
void Vrkmanager::SHOW_ALL(float minWidth, float maxWidth, float minHeight, float maxHeight, float ratio, float& width,
                          float& height) {
    struct Rule {
        bool applies;
        Size size;
    };
    const float narrowHeight = minWidth / ratio;
    const float wideHeight = maxWidth / ratio;
    const std::array rules{
        Rule{minHeight <= narrowHeight && wideHeight <= maxHeight, {maxWidth, wideHeight}},
        Rule{minHeight <= narrowHeight && narrowHeight <= maxHeight, {minWidth, narrowHeight}},
        Rule{minHeight <= wideHeight && wideHeight <= maxHeight, {maxWidth, wideHeight}},
        Rule{narrowHeight > maxHeight, {minWidth, maxHeight}},
        Rule{wideHeight < minHeight, {maxWidth, minHeight}},
        Rule{narrowHeight < minHeight && wideHeight > maxHeight, {minHeight * ratio, minHeight}},
    };
    const auto log = [&](const Rule* rule) {
        logDebug("Vrk---_%td-------------TW : %f , TH : %f", rule - rules.data() + 1, width, height);
    };
    if (const Rule* rule = std::ranges::find(rules, true, &Rule::applies); rule != rules.end()) {
        width = rule->size.width;
        height = rule->size.height;
        log(rule);
    }
    log(rules.end());
}

std::string Vrkmanager::formatTime(int seconds) {
    return QXUtil::formatTime01(seconds);
}

void Vrkmanager::initJni() {
    // Registered before the start command, so that an early answer from the host finds its
    // receiver.
    setHostCallback(VRK_CALL_C, [this](const Value& arguments) { JavaCallBack(arguments.at(0).asInt()); });
    VrkManagerCallJni(COMMAND_START);
    logDebug("Vrkmanager::initJni");
}

bool Vrkmanager::VrkManagerCallJni(const char* command) {
    logDebug("VrkCallJava:[%s]", command);
    return platform().getHost().call(VRK_CALL_JAVA, {command}).has_value();
}

void Vrkmanager::JavaCallBack(int code) {
    logDebug("VrkCallC:[%d]", code);
    if (isReward(code)) {
        // Stored before the window is shown, so a game closed at this point still has the reward.
        // Codes that match no branch are ignored.
        setPendingReward(static_cast<Reward>(code));
        ShowRewardWindow();
    } else if (code == CODE_QUIT) {
        quit();
    } else if (code == CODE_STAY) {
        isQuitDialog = false;
    } else if (code == CODE_HOST_ASKS_BEFORE_QUITTING) {
        useNativeQuit = false;
    }
}

void Vrkmanager::quit() {
    application().onEnterBackground();
    director().end();
}

// The pending reward is loaded and the window created before ShowRewardWindow, which needs both.
// An outing gets a window too, but a waiting reward does not open it here.
void Vrkmanager::registerScreen(Node* screen, bool isMain) {
    parentNode = screen;
    screen->addChild(VrkUpdateNode::create());
    isMainScene = isMain;
    // A hold left by the previous screen must not silence this one.
    rewardsHeld_ = false;
    loadPendingReward();
    LoadDBAndSetCD();
    CreateRewardWindow();
    if (isMain)
        ShowRewardWindow();
}

void Vrkmanager::VrkmanagerUpdate(float seconds) {
    for (const Cooldown& cooldown : {item(), talk(), exp()})
        countDown(cooldown, seconds);
    countDownEating(seconds);
}

void Vrkmanager::CreatADVideoLayer() const {
    openOn<VrkADVideoLayer>(parentNode);
}

void Vrkmanager::CreatADVideoLayerForChara() const {
    openOn<VrkADLayerForChara>(parentNode);
}

void Vrkmanager::CreatEscLayer() const {
    openOn<VrkESCLayer>(parentNode);
}

void Vrkmanager::SetInfoCharaCD() {
    infoCharaStart = storeSecond(KEY_INFO_CHARA_START, now());
}

int Vrkmanager::GetInfoCharaCD() const {
    // With a start 60 seconds ago this gives 150 - 60 + 1 = 91. After 200 seconds the elapsed time
    // is capped at 150, which gives 1 and keeps the unsigned subtraction from wrapping.
    return static_cast<int>(infoCharaCD - std::min(now() - infoCharaStart, infoCharaCD)) + 1;
}

void Vrkmanager::LoadDBAndSetCD() {
    const int screensBuilt = keyValueStore().getInteger(KEY_SCREENS_BUILT);
    if (screensBuilt == 0) {
        storeFirstCooldowns();
    } else {
        infoCharaStart = loadSecond(KEY_INFO_CHARA_START);
        for (const Cooldown& cooldown : {item(), talk(), exp()})
            cooldown.countdown.start = loadSecond(cooldown.key);
        // Recomputed from the clock for each screen, which makes up for time when no update ran.
        setCD(item());
        setCD(exp());
    }
    // Stops at the largest int, as an overflow would be undefined.
    if (screensBuilt < std::numeric_limits<int>::max())
        keyValueStore().setInteger(KEY_SCREENS_BUILT, screensBuilt + 1);
}

void Vrkmanager::storeFirstCooldowns() {
    // Places the start 120 seconds back, so 30 of the 150 seconds remain and GetInfoCharaCD gives
    // 31.
    infoCharaStart = storeSecond(KEY_INFO_CHARA_START, now() - infoCharaCD + FIRST_VISIT_SECONDS);
    // A full duration has already passed, so these offers are available at once.
    for (const Cooldown& cooldown : {item(), talk(), exp()})
        cooldown.countdown.start = storeSecond(cooldown.key, now() - cooldown.duration);
}

void Vrkmanager::setCD(const Cooldown& cooldown) {
    // With a duration of 300, a start at 1000 and a clock at 1120 give 120, still counting. A
    // clock set back to 990 wraps to 4294967286, which counts as over.
    const std::uint32_t elapsed = now() - cooldown.countdown.start;
    cooldown.isCounting = elapsed < cooldown.duration;
    cooldown.countdown.elapsed = cooldown.isCounting ? static_cast<float>(elapsed) : 0;
}

void Vrkmanager::restart(const Cooldown& cooldown) {
    // Does not touch isCounting; the caller sets that flag.
    cooldown.countdown.start = storeSecond(cooldown.key, now());
    cooldown.countdown.elapsed = 0;
}

void Vrkmanager::guard(const Cooldown& cooldown, Button* button) {
    if (!cooldown.isCounting)
        return;
    const Size size = button->getContentSize();
    Label* label =
        QXUI::createLabel("", {size.width / 2, size.height}, {.size = COUNTDOWN_FONT_SIZE, .anchor = anchor::BOTTOM});
    // The label stays empty until the next countDown fills it. As the button's child it disappears
    // with the popup.
    button->addChild(label);
    button->setEnabled(false);
    cooldown.countdown.button = button;
    cooldown.countdown.label = label;
}

void Vrkmanager::countDown(const Cooldown& cooldown, float seconds) {
    if (!cooldown.isCounting)
        return;
    Countdown& countdown = cooldown.countdown;
    countdown.elapsed += seconds;
    // Without a button the time still adds up, but the cooldown does not end here. If an item
    // popup opens at 320 of 300 seconds, its button is disabled and the next frame, with -20 left,
    // enables it.
    if (!countdown.label || !countdown.button)
        return;

    const float left = static_cast<float>(cooldown.duration) - countdown.elapsed;
    if (left > 0) {
        countdown.label->setText(countdown.elapsed > 0 ? formatTime(static_cast<int>(left)) : CLOCK_CHANGED);
        return;
    }
    countdown.label->removeFromParent();
    countdown.button->setEnabled(true);
    // Wiped only after the label and button have been used. The stored start stays and is read
    // again with the next screen.
    countdown = {};
    cooldown.isCounting = false;
}

void Vrkmanager::OnTouchState() {
    isEatClosing = true;
    // Each call sets the full second again, so repeated touches keep putting off the event.
    eatCloseTime = EAT_CLOSE_SECONDS;
}

void Vrkmanager::countDownEating(float seconds) {
    if (!isEatClosing)
        return;
    eatCloseTime -= seconds;
    if (eatCloseTime > TIME_TOLERANCE)
        return;
    // Cleared before the post, so a listener that calls OnTouchState starts a new second that is
    // not undone.
    isEatClosing = false;
    eatCloseTime = 0;
    events().post(EVENT_CLOSE_CHARA_EAT);
}

void Vrkmanager::CreateRewardWindow() {
    rewardWindow = VrkRewardWindow::create();
    // The screen owns the window; the manager's weak reference empties when the screen goes.
    parentNode->addChild(rewardWindow.get(), Z_REWARD_WINDOW);
}

void Vrkmanager::ShowRewardWindow() const {
    if (rewardWindow && rewardKind != Reward::None && !rewardsHeld_)
        rewardWindow->OpenWindow();
}

void Vrkmanager::holdRewards(bool held) {
    rewardsHeld_ = held;
    if (held && rewardWindow)
        rewardWindow->CloseWindow();
    // During a hold this does nothing. On release it opens the window again if a reward is still
    // pending.
    ShowRewardWindow();
}

void Vrkmanager::ShowReward() {
    if (!isMainScene)
        return;
    // Taken out before the events are posted, so a second confirmation finds nothing to grant.
    const Reward reward = std::exchange(rewardKind, Reward::None);
    // The grant and the end of its pending state reach the disk in one change, with the grant's own save of the game
    // file. Until the disk has taken it, the reward is offered again at the next start; one that comes in the meantime
    // is stored at once, and is not ended with it.
    keyValueStore().stageInteger(KEY_PENDING_REWARD, static_cast<int>(Reward::None));
    if (reward == Reward::InfoCharaItems || reward == Reward::PopupItems) {
        events().post(EVENT_ADOK);
    } else if (reward == Reward::SpecialFood) {
        events().post(CUSTOM_EVENT_MENU_ITEM_BALOON_ACTION);
        events().post(CUSTOM_EVENT_EXPL_RECOVER_ALL_ITEM);
    } else {
        // Nothing to grant, and so nothing that would save.
        gdm()->saveGameData();
    }
}

bool Vrkmanager::isReward(int code) {
    // Accepts 1 to 4. A kind added after SpecialFood would be refused until this bound moves.
    return code > static_cast<int>(Reward::None) && code <= static_cast<int>(Reward::SpecialFood);
}

void Vrkmanager::setPendingReward(Reward reward) {
    // There is one place for a reward, so a new one replaces another that is still unconfirmed.
    rewardKind = reward;
    keyValueStore().setInteger(KEY_PENDING_REWARD, static_cast<int>(reward));
}

void Vrkmanager::loadPendingReward() {
    // The flag is set even if a reward is already held, so one received before the first screen
    // wins over the stored one.
    if (std::exchange(pendingRewardLoaded_, true) || rewardKind != Reward::None)
        return;
    const int stored = keyValueStore().getInteger(KEY_PENDING_REWARD);
    // A stored number outside the known codes, such as 7, counts as no reward.
    rewardKind = isReward(stored) ? static_cast<Reward>(stored) : Reward::None;
}
