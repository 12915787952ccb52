/*
 * Supplies the building blocks of the modal layers: a dimming layer, a panel, buttons, texts and a
 * touch block. initLayer must come first, since the other pieces are attached to the dimming
 * layer. The touch block can be taken off and put back, which lets a layer stay on its screen
 * while hidden.
 */
#include "rewards/VrkLayer.h"

#include "engine/Services.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

#include <utility>

using namespace engine;

namespace {
constexpr Color4B DIM_COLOR = withOpacity(BLACK, 80);
constexpr int Z_DIM = 1;
constexpr int Z_LABEL = 1;
constexpr int Z_BUTTONS = 3;
constexpr int TAG_LABEL = 99;
}

void VrkLayer::initLayer() {
    dim_ = make<ColorLayer>(DIM_COLOR);
    addChild(dim_, Z_DIM);
}

void VrkLayer::initBack(const std::string& picture) {
    auto* panel = make<Sprite>(picture, PictureSource::File);
    panel->setPosition(fromCenter());
    // Added with the default order, the panel lies beneath the texts at 1 and the buttons at 3.
    dim_->addChild(panel);
}

void VrkLayer::initTouch() {
    // The listener claims each touch that reaches it by returning true. A repeated call keeps the
    // existing listener instead of adding a second.
    if (touchListener_ == nullptr)
        touchListener_ = dim_->addInputListener({.began = [](const Touch&) { return true; }});
}

void VrkLayer::removeTouch() {
    if (touchListener_ != nullptr)
        std::exchange(touchListener_, nullptr)->remove();
}

Node* VrkLayer::addButton(const char* normal, const char* selected, Vec2 place, std::function<void()> action) {
    auto* button = make<MenuItem>(normal, selected, std::move(action));
    button->setPosition(fromCenter(place));
    dim_->addChild(button, Z_BUTTONS);
    return button;
}

void VrkLayer::addVideoButton(const Caption& caption, Vec2 place, std::function<void()> action) {
    Node* button = addButton("Vrkres/VrkShowADoff.png", "Vrkres/VrkShowADon.png", place, std::move(action));
    // The caption is a child of the button, so its position is measured within the button and it
    // moves with it.
    addLabel(button, caption, button->getContentSize().center());
}

void VrkLayer::addText(const Caption& caption, Vec2 place) {
    addLabel(dim_, caption, fromCenter(place));
}

void VrkLayer::addLabel(Node* parent, const Caption& caption, Vec2 position) {
    auto* label = make<Label>(caption.text, Font{.size = caption.size});
    label->setAlignment(TextHAlignment::Center, TextVAlignment::Center);
    label->setColor(caption.color);
    label->setPosition(position);
    parent->addChild(label, Z_LABEL, TAG_LABEL);
}
