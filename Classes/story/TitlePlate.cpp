/*
 * Builds the plate with an empty label at its centre.
 */
#include "story/TitlePlate.h"

#include "framework/QXUI.h"

using namespace engine;

namespace {

constexpr float PLATE_Y = 900;

}

// The base is built first, so its size is known when the label is placed.
TitlePlate::TitlePlate(float centerX, float fontSize)
    : Sprite("pb_tittle.png"),
      label_(QXUI::createLabel("", getContentSize().center(), {.size = fontSize, .color = COLOR_POP_TITLE_TEXT})) {
    setPosition({centerX, PLATE_Y});
    addChild(label_);
}
