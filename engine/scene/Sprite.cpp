/*
 * Draws a picture, or a rectangle of it, as one textured quad, or as up to nine for the stretched
 * variant. Setting a frame resets the rectangle to the whole picture, and the rectangle sets the
 * content size. Both draw methods go through drawPart, which turns picture coordinates, with y
 * down, into node coordinates, with y up.
 */
#include "engine/scene/Sprite.h"

#include "engine/Services.h"

#include <array>

namespace engine {

Sprite::Sprite() {
    setAnchor(anchor::CENTER);
}

Sprite::Sprite(const std::string& picture, PictureSource source) : Sprite() {
    setFrame(spriteFrames().load(picture, source));
}

void Sprite::setFrame(Handle<SpriteFrame> frame) {
    frame_ = std::move(frame);
    setTextureRect(frame_ ? Rect::of(frame_->size) : Rect{});
}

void Sprite::setTextureRect(const Rect& rect) {
    textureRect_ = rect;
    setContentSize(rect.size());
}

void Sprite::draw(DrawList& list, const Transform& toPixels, Color4B tint) {
    // Maps x to width - x before toPixels applies, so in a picture 10 wide x = 2 lands on 8.
    const Transform mirror{{-1, 0}, {0, 1}, {textureRect_.width, 0}};
    drawPart(list, flippedX_ ? toPixels * mirror : toPixels, tint, textureRect_, Rect::of(textureRect_.size()));
}

void Sprite::drawPart(DrawList& list, const Transform& toPixels, Color4B tint, const Rect& part,
                      const Rect& area) const {
    if (!frame_)
        return;
    // A frame may store only part of its picture, placed at offset. Only the overlap with the
    // wanted part has texels, and the rest stays undrawn.
    const Rect stored =
        part.intersection({frame_->offset.x, frame_->offset.y, frame_->texels.width, frame_->texels.height});
    if (stored.isEmpty())
        return;
    const Vec2 stretch{area.width / part.width, area.height / part.height};
    const Vec2 texel = frame_->texels.origin() + stored.origin() - frame_->offset;
    // With a part 10 high, stored rows 2 to 7 and an area 20 high, the stretch is 2, so the quad
    // starts (10 - 7) * 2 = 6 above the area's bottom and is 10 high.
    list.add(toPixels,
             {.area = {area.x + (stored.x - part.x) * stretch.x, area.y + (part.maxY() - stored.maxY()) * stretch.y,
                       stored.width * stretch.x, stored.height * stretch.y},
              .texture = frame_->texture.get(),
              .texels = {texel.x, texel.y, stored.width, stored.height},
              .color = tint,
              .blend = blend_});
}

void NineSliceSprite::draw(DrawList& list, const Transform& toPixels, Color4B tint) {
    const Size picture = getTextureRect().size();
    const Size size = getContentSize();
    // The four cuts each way: through the picture, and through the node. Both run from the top left.
    const std::array fromX{0.0F, middle_.x, middle_.maxX(), picture.width};
    const std::array fromY{0.0F, middle_.y, middle_.maxY(), picture.height};
    // The outer columns keep their picture width: a picture 30 wide with its middle from 10 to 20,
    // on a node 100 wide, is cut at 0, 10, 90 and 100.
    const std::array toX{0.0F, middle_.x, size.width - (picture.width - middle_.maxX()), size.width};
    const std::array toY{size.height, size.height - middle_.y, picture.height - middle_.maxY(), 0.0F};
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            drawPart(list, toPixels, tint,
                     {fromX[column], fromY[row], fromX[column + 1] - fromX[column], fromY[row + 1] - fromY[row]},
                     {toX[column], toY[row + 1], toX[column + 1] - toX[column], toY[row] - toY[row + 1]});
}

}
