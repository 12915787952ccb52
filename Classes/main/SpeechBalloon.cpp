/*
 * Shows one line of speech at a time as a single action sequence: swell, settle, wait for the
 * reading, hide, then call onEnd. Starting another line or hiding the balloon drops the running
 * sequence, and its callback with it.
 */
#include "main/SpeechBalloon.h"

#include "core/AudioEngineYH.h"
#include "framework/QXUI.h"

using namespace engine;

namespace {
/// The text sits above the middle, as the tail takes up the bottom.
constexpr Vec2 TEXT_OFFSET{0, 10};
constexpr LabelStyle TEXT_STYLE{.size = 20, .color = COLOR_SERIF_TEXT, .box = {325, 90}, .align = TextHAlignment::Left};
constexpr float SWELL_SCALE = 1.2F;
constexpr float SWELL_SECONDS = 0.2F;
constexpr float SETTLE_SECONDS = 0.1F;
constexpr float READING_SECONDS = 2.5F;
}

SpeechBalloon::SpeechBalloon()
    : Sprite("main_chara_fukidashi.png"),
      label_(QXUI::createLabel("", getContentSize().center() + TEXT_OFFSET, TEXT_STYLE)) {
    setAnchor(anchor::BOTTOM);
    setVisible(false);
    addChild(label_);
}

void SpeechBalloon::startShowSerif(const std::string& line, std::function<void()> onEnd) {
    stopAllActions();
    label_->setText(line);
    setVisible(true);
    // The balloon shows for 0.2 + 0.1 + 2.5 = 2.8 s. The callback comes after the hiding, so that
    // a new line started from it stays visible.
    runAction(act::sequence({
        act::scaleTo(SWELL_SECONDS, SWELL_SCALE),
        act::scaleTo(SETTLE_SECONDS, 1),
        act::delay(READING_SECONDS),
        act::hide(),
        act::call(std::move(onEnd)),
    }));
    gam()->seSpeak();
}

void SpeechBalloon::hideSerif() {
    stopAllActions();
    setVisible(false);
}
