/*
 * Turns a file into a texture by reading, decrypting if marked, decoding and uploading it; a
 * failure at any step gives null.
 */
#include "engine/graphics/TextureCache.h"

#include "engine/io/Files.h"
#include "engine/ports/Platform.h"
#include "engine/ports/Renderer.h"

namespace engine {

Handle<Texture> TextureCache::load(const std::string& file) {
    // A failed load leaves a null entry, so the next request tries the file again and reports
    // again.
    Handle<Texture>& texture = textures_[file];
    if (!texture)
        texture = read(file);
    if (!texture)
        files_.reportBadAsset("picture", file);
    return texture;
}

Handle<Texture> TextureCache::read(const std::string& file) const {
    std::optional<std::string> bytes = files_.read(file);
    if (bytes && isEncryptedTexture(*bytes))
        bytes = decryptTexture(*bytes, key_);
    const std::optional<Image> image = bytes ? platform_.decodeImage(*bytes) : std::nullopt;
    return image ? platform_.getRenderer().createTexture(*image) : nullptr;
}

}
