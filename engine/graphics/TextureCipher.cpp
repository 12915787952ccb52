/*
 * Recognises encrypted pictures by their first bytes and opens them in memory. The box's key is
 * derived from the key parts on each call.
 */
#include "engine/graphics/TextureCipher.h"

#include <sodium.h>

namespace engine {

namespace {

constexpr std::string_view MAGIC = "VTEX";

using BoxKey = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

BoxKey deriveBoxKey(const TextureKey& parts) {
    std::array<unsigned char, sizeof(TextureKey)> bigEndian{};
    auto* byte = bigEndian.begin();
    // Shifting from the high byte down gives the same order on every machine: 0x01020304 becomes
    // 1, 2, 3, 4.
    for (const std::uint32_t part : parts)
        for (const int shift : {24, 16, 8, 0})
            *byte++ = static_cast<unsigned char>(part >> shift);
    BoxKey key{};
    crypto_generichash(key.data(), key.size(), bigEndian.data(), bigEndian.size(), nullptr, 0);
    return key;
}

}

bool isEncryptedTexture(std::string_view bytes) {
    return bytes.starts_with(MAGIC);
}

std::optional<std::string> decryptTexture(std::string_view bytes, const TextureKey& key) {
    constexpr std::size_t HEADER_SIZE = MAGIC.size() + crypto_secretbox_NONCEBYTES;
    // The smallest input is 4 + 24 + 16 = 44 bytes; with less, the sizes below would wrap around.
    // Sodium_init returns 1 when already initialised, so only a negative result is a failure.
    if (bytes.size() < HEADER_SIZE + crypto_secretbox_MACBYTES || sodium_init() < 0)
        return std::nullopt;
    const auto* start = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t boxSize = bytes.size() - HEADER_SIZE;
    std::string picture(boxSize - crypto_secretbox_MACBYTES, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(picture.data()), start + HEADER_SIZE, boxSize,
                                   start + MAGIC.size(), deriveBoxKey(key).data()) != 0)
        return std::nullopt;
    return picture;
}

}
