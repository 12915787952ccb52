/*
 * Lays lines of text out downwards on one base layer and scrolls them by moving that layer alone.
 * init makes the layer, so it comes before the calls that move, shade or start it. The start
 * offset has to be set before start, which works out its distances from it.
 */
#include "framework/QXTextScroller.h"

#include "engine/Services.h"
#include "framework/QXUI.h"

using namespace engine;

namespace {
constexpr int TAG_BASE = 0;
constexpr int TAG_BACKGROUND = 1;
constexpr int TAG_LINE = 2;
constexpr int Z_BACKGROUND = 10;
constexpr int Z_BASE = 20;
constexpr int Z_LINES = 30;

constexpr float TOP_MARGIN = 10;
constexpr float LINE_GAP = 15;
constexpr float POINTS_PER_SECOND = 75;
constexpr Color4B DEBUG_SHADE{255, 0, 0, 100};
}

void QXTextScroller::init(const std::vector<std::string>& lines, float fontSize, const std::string& fontName,
                          Color3B color) {
    base_ = make<Layer>();
    addChild(base_, Z_BASE, TAG_BASE);
    setTextInitialPositionH(startOffset_);

    // Doubles as the cursor for the next line. With a font size of 30, two lines have their
    // centres 40 and 85 below the top of the layer, and the height ends at 130.
    textHeight_ = fontSize + TOP_MARGIN;
    for (const std::string& line : lines) {
        const Vec2 position{fromCenter().x, visibleSize().height - textHeight_};
        base_->addChild(QXUI::createLabel(line, position, fontSize, fontName, color, anchor::CENTER, {},
                                          TextHAlignment::Center, TextVAlignment::Center),
                        Z_LINES, TAG_LINE);
        textHeight_ += fontSize + LINE_GAP;
    }
}

void QXTextScroller::init(const ValueVector& lines, float fontSize, const std::string& fontName, Color3B color) {
    std::vector<std::string> texts(lines.size());
    std::ranges::transform(lines, texts.begin(), &Value::asString);
    init(texts, fontSize, fontName, color);
}

// Added to the scroller and not to the base, so the background stays still while the text rises.
void QXTextScroller::setBackGroundColor(Color4B color) {
    addChild(QXUI::createColorLayerFull(color), Z_BACKGROUND, TAG_BACKGROUND);
}

void QXTextScroller::setDebugBgColor() {
    Node* shade = QXUI::createColorLayer(DEBUG_SHADE, {visibleSize().width, textHeight_});
    shade->setPosition({0, visibleSize().height - textHeight_});
    base_->addChild(shade);
}

void QXTextScroller::setTextInitialPositionH(float offset) {
    startOffset_ = offset;
    // Puts the layer's top edge at the offset: with a screen height of 1000 and an offset of 100,
    // the layer stands at y -900.
    base_->setPosition({0, offset - visibleSize().height});
}

void QXTextScroller::start() {
    const float halfScreen = visibleSize().height / 2;
    const float startY = base_->getPosition().y;
    // The text ends textHeight_ below the offset. With a screen height of 1000, a text height of
    // 130 and an offset of 100, the end starts at -30 and needs 500 + 130 - 100 = 530 to reach the
    // middle.
    const float toMiddle = halfScreen + textHeight_ - startOffset_;
    base_->runAction(act::sequence(
        {rise(startY, toMiddle, onEndReachedMiddle), rise(startY + toMiddle, halfScreen, onEndLeftScreen)}));
}

// The listener is captured by reference and looked at only when the move is over. It has to be a
// member, as a temporary would be gone by then; one that is set after start is still told.
Action QXTextScroller::rise(float fromY, float distance, const Listener& then) {
    const auto tell = [this, &then] {
        if (then)
            then(this);
    };
    return act::sequence({act::moveTo(distance / POINTS_PER_SECOND, {0, fromY + distance}), act::call(tell)});
}

void QXTextScroller::stop() {
    base_->stopAllActions();
}
