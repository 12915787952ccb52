/*
 * Passes the build's texture key to the engine's textures one part at a time, by index.
 */
#include "framework/QXTexp.h"

#include "engine/Services.h"
#include "engine/graphics/TextureCache.h"

void QXTexp::unk() {
    constexpr engine::TextureKey KEY{VELLOMIRIA_TEXTURE_KEY};
    for (std::size_t part = 0; part < KEY.size(); ++part)
        engine::textures().setKeyPart(part, KEY[part]);
}
