#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

/// A node that shows one picture, anchored at its centre. Without a picture it is empty and draws nothing.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(const std::string& picture, PictureSource source = PictureSource::Any);

    /// Shows the whole of the frame, and takes its size.
    void setFrame(Handle<SpriteFrame> frame);
    std::string getPictureName() const { return frame_ ? frame_->name : std::string(); }

    /// Shows only this part of the picture, measured from the picture's top left, and takes its size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return textureRect_; }

    /// Mirrors the picture, and not the children.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void draw(DrawList& list, const Transform& toPixels, Color4B tint) override;
    /// Stretches a part of the picture, measured from its top left, over an area of the node.
    void drawPart(DrawList& list, const Transform& toPixels, Color4B tint, const Rect& part, const Rect& area) const;

private:
    Handle<SpriteFrame> frame_;
    Rect textureRect_;
    Blend blend_ = Blend::Alpha;
    bool flippedX_ = false;
};

/// A sprite that fills any content size by stretching the middle of its picture and keeping the corners.
class NineSliceSprite final : public Sprite {
public:
    /// `middle` is measured from the picture's top left.
    NineSliceSprite(const std::string& picture, const Rect& middle, PictureSource source = PictureSource::Any)
        : Sprite(picture, source), middle_(middle) {}

protected:
    void draw(DrawList& list, const Transform& toPixels, Color4B tint) override;

private:
    Rect middle_;
};

}
