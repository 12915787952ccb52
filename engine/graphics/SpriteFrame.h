#pragma once

#include "engine/graphics/Texture.h"

#include <string>

namespace engine {

/// A named picture: a whole texture, or a part of an atlas whose transparent border may have been trimmed away.
struct SpriteFrame final : Ref {
    SpriteFrame(std::string name, Handle<Texture> texture, Rect texels, Vec2 offset, Size size)
        : name(std::move(name)), texture(std::move(texture)), texels(texels), offset(offset), size(size) {}

    const std::string name;
    const Handle<Texture> texture;
    /// The stored pixels, from the texture's top left.
    const Rect texels;
    /// Where they lie in the whole picture, from its top left.
    const Vec2 offset;
    const Size size;
};

}
