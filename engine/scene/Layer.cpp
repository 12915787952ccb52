/*
 * Sizes layers to the visible area unless a size is given, and draws a colour layer as a single
 * quad in the tint that visit works out.
 */
#include "engine/scene/Layer.h"

#include "engine/Services.h"
#include "engine/graphics/DrawList.h"

namespace engine {

Layer::Layer() {
    setContentSize(visibleSize());
}

ColorLayer::ColorLayer(Color4B color) : ColorLayer(color, visibleSize()) {}

ColorLayer::ColorLayer(Color4B color, Size size) {
    setContentSize(size);
    setColor(color.rgb());
    setOpacity(color.a);
}

void ColorLayer::draw(DrawList& list, const Transform& toPixels, Color4B tint) {
    list.add(toPixels, {.area = Rect::of(getContentSize()), .color = tint});
}

}
