#pragma once

#include "engine/graphics/Texture.h"
#include "engine/graphics/TextureCipher.h"

#include <map>
#include <string>

namespace engine {

class Files;
class Platform;

/// Loads each picture file, plain or encrypted, once.
class TextureCache {
public:
    TextureCache(Platform& platform, Files& files) : platform_(platform), files_(files) {}

    /// Null, after one line of error, when the file is missing or damaged.
    Handle<Texture> load(const std::string& file);
    /// Textures that a sprite or an atlas frame still holds live on.
    void clear() { textures_.clear(); }
    void setKeyPart(std::size_t index, std::uint32_t value) { key_.at(index) = value; }

private:
    Handle<Texture> read(const std::string& file) const;

    Platform& platform_;
    Files& files_;
    TextureKey key_{};
    std::map<std::string, Handle<Texture>> textures_;
};

}
