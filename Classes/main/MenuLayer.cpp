/*
 * Builds the row of bottom buttons and passes on what happens to them: a tap on the items, outing
 * or debug button goes to the main layer through a member-function pointer, while touches and food
 * commands go to the food button. The two init overloads work as a pair. The first subscribes to
 * the balloon event, and the second creates the children that the event handler and
 * `setMenuEnabled` use without a null check, so it must run before either is reached. The
 * balloon's number is read afresh from the game data at each event, so the event needs no payload.
 */
#include "main/MenuLayer.h"

#include "config/Events.h"
#include "config/Layout.h"
#include "config/Switches.h"
#include "core/GameDM.h"
#include "core/ParamLoader.h"
#include "engine/Services.h"
#include "engine/input/EventDispatcher.h"
#include "framework/QXUI.h"
#include "framework/QXUtil.h"
#include "main/EsaButton.h"
#include "main/MainLayer.h"
#include "main/ParticleController.h"

using namespace engine;

namespace {

constexpr int Z_BUTTONS = 1;
constexpr Vec2 SHOP_OFFSET{78, -392};
constexpr Vec2 OUT_OFFSET{233, -392};
constexpr Vec2 CAPTION_POSITION{57, 57};
constexpr float CAPTION_SIZE = 25;

constexpr Vec2 BALLOON_FROM_SHOP{0, 72};
constexpr float BALLOON_JUMP_HEIGHT = 12;
constexpr Vec2 ITEM_COUNT_OFFSET{30, 5};
constexpr LabelStyle ITEM_COUNT_STYLE{.size = 26, .color = COLOR_SHOP_BALLOON_TEXT, .anchor = anchor::RIGHT};

void addCaption(Button* button, Text caption, Color4B color, Color4B outline) {
    button->addChild(
        QXUI::createLabelOutline(text(caption), CAPTION_POSITION, CAPTION_SIZE, color, outline, SIZE_OUTLINE_ICON));
}

}

bool MenuLayer::init() {
    events().listen(CUSTOM_EVENT_MENU_ITEM_BALOON_ACTION, this, &MenuLayer::updateShopBalloon);
    return true;
}

void MenuLayer::init(CharaType chara, MainLayer* mainLayer) {
    mainLayer_ = mainLayer;
    initMenu();
    // All three must hold: the build switch is on, the character is `A`, and the game data does
    // not hide the button.
    if (DEBUG_BTN_MAIN && chara == CharaType::A && !gdm()->isDebugButtonHide())
        initDebugButton();
    initEsaButton(chara);
    // Has to come after `initMenu`, because the balloon takes its place from the items button.
    initBalloon();
}

void MenuLayer::initMenu() {
    shopButton_ = QXUI::createButtonMainShop(fromCenter(SHOP_OFFSET));
    addCaption(shopButton_, Text::Items, COLOR_ICON_ITEM, COLOR_ICON_ITEM_OUTLINE);
    addChild(shopButton_, Z_BUTTONS);
    onTap(shopButton_, [this] { shopButtonTouched(); });

    outButton_ = QXUI::createButtonMainOut(fromCenter(OUT_OFFSET));
    addCaption(outButton_, Text::Outing, COLOR_ICON_OUT, COLOR_ICON_OUT_OUTLINE);
    addChild(outButton_, Z_BUTTONS);
    onTap(outButton_, [this] { outButtonTouched(); });
}

void MenuLayer::initDebugButton() {
    Button* button = QXUI::createButtonTransDebug(fromCenter({X_DEBUG_BUTTON_GAP, Y_DEBUG_BUTTON_GAP}));
    addChild(button, Z_BUTTONS);
    onTap(button, [this] { debugButtonTouched(); });
}

void MenuLayer::initEsaButton(CharaType chara) {
    esaButton_ = EsaButton::create();
    esaButton_->setChara(chara);
    addChild(esaButton_);
}

void MenuLayer::initBalloon() {
    balloon_ = QXUI::createButtonBaloonPlus(shopButton_->getPosition() + BALLOON_FROM_SHOP);
    addChild(balloon_, Z_BUTTONS);
    itemCount_ = QXUI::createLabel("", balloon_->getContentSize().center() + ITEM_COUNT_OFFSET, ITEM_COUNT_STYLE);
    balloon_->addChild(itemCount_);
    // The label was created empty; this fills it without waiting for the first event.
    updateShopBalloon();
    startActionShopBalloon();
}

void MenuLayer::updateShopBalloon() {
    itemCount_->setText(std::to_string(gdm()->getItemBonusStage()));
}

void MenuLayer::startActionShopBalloon() {
    if (balloon_ == nullptr)
        return;
    balloon_->stopAllActions();
    // Stopping a jump midway can leave the balloon off its resting place, so it is put back before
    // the next one starts. With the button at height -392 it rests at -392 + 72 = -320; restarted
    // from the top of a jump of 12, it would bob from -308 instead.
    balloon_->setPosition(shopButton_->getPosition() + BALLOON_FROM_SHOP);
    QXUtil::jumpInPlace(balloon_, BALLOON_JUMP_HEIGHT);
    balloon_->setVisible(true);
}

void MenuLayer::stopActionShopBalloon() {
    if (balloon_ == nullptr)
        return;
    balloon_->stopAllActions();
    balloon_->setVisible(false);
}

void MenuLayer::showShopPopup() {
    events().post(CUSTOM_EVENT_POP_SHOP_OPEN);
}

void MenuLayer::tapEffect(Vec2 point) {
    ParticleController::tapIcon(this, point);
}

// The button sound has played.
void MenuLayer::shopButtonTouched() {
    // The main layer's handler runs to its end before the sparks are added, so this menu has to
    // outlive that call.
    tellMainLayer(&MainLayer::btnShopTapped);
    tapEffect(shopButton_->getPosition());
}

void MenuLayer::outButtonTouched() {
    tellMainLayer(&MainLayer::btnOutTapped);
    tapEffect(outButton_->getPosition());
}

void MenuLayer::debugButtonTouched() {
    tellMainLayer(&MainLayer::btnDebugTapped);
}

void MenuLayer::tellMainLayer(void (MainLayer::*tapped)()) const {
    if (mainLayer_ != nullptr)
        (mainLayer_->*tapped)();
}

void MenuLayer::setMenuEnabled(bool enabled) {
    esaButton_->setEnabled(enabled);
    // The debug button is not kept in a member, so it stays as it is.
    for (Button* button : {outButton_, shopButton_, balloon_})
        button->setEnabled(enabled);
}

bool MenuLayer::touchBegan(Vec2 point) {
    return esaButton_->touchBegan(point);
}

void MenuLayer::touchEnd() {
    esaButton_->touchEnd();
}

void MenuLayer::stopRensha() {
    esaButton_->stopRensha();
}

void MenuLayer::replaceFood() {
    esaButton_->replaceFood();
}
