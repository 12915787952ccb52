// Encrypted textures, and the pictures inside them. A box that opens with the game's key holds a picture, which is
// decoded as the texture cache would. Any other input is sealed with that key first, so that the picture decoder
// behind the cipher is reached too: it must come out as it went in, and not open with another key.

#include "engine/graphics/TextureCipher.h"
#include "platform/png/Png.h"

#include <sodium.h>

#include <cstdlib>

namespace {

constexpr engine::TextureKey KEY{VELLOMIRIA_TEXTURE_KEY};
constexpr engine::TextureKey OTHER_KEY{KEY[0], KEY[1], KEY[2], KEY[3] ^ 1U};
constexpr std::string_view MAGIC = "VTEX";
/// Every box is sealed with the same nonce: only the picture inside varies.
constexpr char NONCE_BYTE = '\x5A';

std::string seal(std::string_view picture) {
    unsigned char parts[sizeof(engine::TextureKey)];
    unsigned char* byte = parts;
    for (const std::uint32_t part : KEY)
        for (const int shift : {24, 16, 8, 0})
            *byte++ = static_cast<unsigned char>(part >> shift);
    unsigned char key[crypto_secretbox_KEYBYTES];
    crypto_generichash(key, sizeof key, parts, sizeof parts, nullptr, 0);

    std::string sealed(MAGIC);
    sealed.append(crypto_secretbox_NONCEBYTES, NONCE_BYTE);
    const std::size_t header = sealed.size();
    sealed.resize(header + crypto_secretbox_MACBYTES + picture.size());
    auto* box = reinterpret_cast<unsigned char*>(sealed.data());
    crypto_secretbox_easy(box + header, reinterpret_cast<const unsigned char*>(picture.data()), picture.size(),
                          box + MAGIC.size(), key);
    return sealed;
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return sodium_init() < 0 ? 1 : 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (engine::isEncryptedTexture(bytes)) {
        if (const std::optional<std::string> picture = engine::decryptTexture(bytes, KEY))
            engine::decodePng(*picture);
        return 0;
    }
    const std::string sealed = seal(bytes);
    const std::optional<std::string> opened = engine::decryptTexture(sealed, KEY);
    if (!opened || *opened != bytes || engine::decryptTexture(sealed, OTHER_KEY))
        std::abort();
    if (const std::optional<engine::Image> image = engine::decodePng(*opened);
        image && image->pixels.size() != static_cast<std::size_t>(image->width) * image->height)
        std::abort();
    return 0;
}
