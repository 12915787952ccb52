#pragma once

#include "engine/base/Value.h"
#include "engine/graphics/SpriteFrame.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

class Files;
class TextureCache;

/// Where a picture's name is looked up. `Any` tries the loaded atlases, then the files.
enum class PictureSource { File, Atlas, Any };

/// The frames of the loaded atlases, by name.
class SpriteFrameCache {
public:
    SpriteFrameCache(Files& files, TextureCache& textures) : files_(files), textures_(textures) {}

    /// An atlas that is missing or damaged costs one line of error and adds nothing.
    bool addAtlas(const std::string& file);
    void removeAtlas(const std::string& file);

    bool contains(const std::string& name) const { return frames_.contains(name); }
    /// Null, after one line of error, when there is no such picture.
    Handle<SpriteFrame> load(const std::string& name, PictureSource source = PictureSource::Any);

private:
    Handle<SpriteFrame> loadFile(const std::string& file);

    Files& files_;
    TextureCache& textures_;
    std::map<std::string, Handle<SpriteFrame>> frames_;
    std::map<std::string, std::vector<std::string>> namesByAtlas_;
};

}
