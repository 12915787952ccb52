/*
 * Finds pictures by name, in loaded atlases or as files of their own. An atlas is read and checked
 * in full before either map changes, so a bad one leaves its previously loaded frames in place.
 * The names that each atlas brought are kept, so that they can be removed with it. Frames made
 * from whole files are not stored here, but built anew for each request.
 */
#include "engine/graphics/SpriteFrameCache.h"

#include "engine/graphics/TextureCache.h"
#include "engine/io/Files.h"

#include <algorithm>

namespace engine {

namespace {

Handle<SpriteFrame> readFrame(const std::string& name, const Value& entry, const Handle<Texture>& texture) {
    // A key that is absent or holds no number counts as 0.
    const auto number = [&entry](std::string_view key) { return static_cast<float>(entry.at(key).asInt()); };
    return makeHandle<SpriteFrame>(name, texture, Rect{number("x"), number("y"), number("width"), number("height")},
                                   Vec2{number("offsetX"), number("offsetY")},
                                   Size{number("sourceWidth"), number("sourceHeight")});
}

// The stored part must fit both the texture and the whole picture: with offsetX 10 and width 50,
// sourceWidth must be at least 60.
bool isSound(const Handle<SpriteFrame>& frame) {
    const Rect stored{frame->offset.x, frame->offset.y, frame->texels.width, frame->texels.height};
    return !stored.isEmpty() && Rect::of(frame->texture->getSize()).contains(frame->texels) &&
           Rect::of(frame->size).contains(stored);
}

}

bool SpriteFrameCache::addAtlas(const std::string& file) {
    // An unreadable list becomes an empty map, and so fails the texture check below.
    const Value atlas = files_.readPropertyList(file).value_or(ValueMap{});
    if (atlas.at("texture").isNull()) {
        files_.reportBadAsset("atlas", file);
        return false;
    }
    // The texture cache reports its own failure, so nothing is reported again here.
    const Handle<Texture> texture = textures_.load(atlas.at("texture").asString());
    if (!texture)
        return false;

    std::vector<Handle<SpriteFrame>> frames;
    for (const auto& [name, entry] : atlas.at("frames").asMap())
        frames.push_back(readFrame(name, entry, texture));
    if (!std::ranges::all_of(frames, isSound)) {
        files_.reportBadAsset("atlas", file);
        return false;
    }

    // On a reload, this drops names that the new list no longer has.
    removeAtlas(file);
    for (const Handle<SpriteFrame>& frame : frames) {
        frames_[frame->name] = frame;
        namesByAtlas_[file].push_back(frame->name);
    }
    return true;
}

void SpriteFrameCache::removeAtlas(const std::string& file) {
    // For an unknown file this makes an empty entry, which the erase below takes out again.
    for (const std::string& name : namesByAtlas_[file])
        frames_.erase(name);
    namesByAtlas_.erase(file);
}

Handle<SpriteFrame> SpriteFrameCache::load(const std::string& name, PictureSource source) {
    if (source == PictureSource::File)
        return loadFile(name);
    if (const auto found = frames_.find(name); found != frames_.end())
        return found->second;
    if (source == PictureSource::Any)
        return loadFile(name);
    files_.reportBadAsset("atlas picture", name);
    return nullptr;
}

Handle<SpriteFrame> SpriteFrameCache::loadFile(const std::string& file) {
    const Handle<Texture> texture = textures_.load(file);
    if (!texture)
        return nullptr;
    return makeHandle<SpriteFrame>(file, texture, Rect::of(texture->getSize()), Vec2{}, texture->getSize());
}

}
