/*
 * Gives the prompts their frame, their countdown and a single answer. answered_ guards that
 * answer: the first answer or a forced close sets it, and answer() does nothing from then on.
 * Counts arrive by event from initOffer onwards and go straight to the counter, so addCounter must
 * run before the first one.
 */
#include "rewards/InfoOfferPop.h"

#include "config/Events.h"
#include "engine/Services.h"
#include "engine/input/EventDispatcher.h"
#include "rewards/InfoCounter.h"

#include <utility>

using namespace engine;

namespace {
constexpr int Z_COUNTER = 10;
constexpr float COUNTER_Y = 260;
}

void InfoOfferPop::forceClosePopup() {
    // Set first, so that a late tap cannot reach the listener.
    answered_ = true;
    endClosePopup();
}

void InfoOfferPop::forceCloseChildren(const Node& parent, std::initializer_list<int> tags) {
    for (const int tag : tags)
        if (auto* popup = parent.getChildByTag<InfoOfferPop>(tag))
            popup->forceClosePopup();
}

void InfoOfferPop::showCount(int seconds) {
    counter_->showCount(seconds);
}

void InfoOfferPop::initOffer() {
    initModal(FRAME_MEDIUM);
    // The listener goes with the popup, and leaves a newer popup's alone.
    events().listen(CUSTOM_EVENT_COUNT_POP_INFO, this, [this](const Value& seconds) { showCount(seconds.asInt()); });
}

void InfoOfferPop::addCounter(int tag) {
    counter_ = addToFrame(InfoCounter::create(), Z_COUNTER, tag);
    counter_->setPosition({frameCenterX(), COUNTER_Y});
}

void InfoOfferPop::answer(bool accepted) {
    if (std::exchange(answered_, true))
        return;
    // Told before the closing starts, while the popup it receives is still there.
    if (answerListener_)
        answerListener_(this, accepted);
    startClosePopup();
}
