#pragma once

// An encrypted texture is "VTEX", a nonce, and a picture file in a libsodium secret box. The box's key is the
// BLAKE2b hash of the four key parts, each big-endian.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using TextureKey = std::array<std::uint32_t, 4>;

bool isEncryptedTexture(std::string_view bytes);
/// Nothing when the key is wrong or the bytes are damaged.
std::optional<std::string> decryptTexture(std::string_view bytes, const TextureKey& key);

}
