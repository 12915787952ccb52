#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

/// What a PosixFileSystem made with this seed puts after the name of each of its next new files, in order, when no
/// name is taken: a generator like its own draws the same letters.
inline std::vector<std::string> newFileSuffixes(std::uint32_t seed, std::size_t count) {
    constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    constexpr std::size_t RANDOM_LETTERS = 8;
    std::minstd_rand generator(seed);
    std::uniform_int_distribution<std::size_t> letter(0, LETTERS.size() - 1);
    std::vector<std::string> suffixes(count, ".tmp-");
    for (std::string& suffix : suffixes)
        for (std::size_t index = 0; index < RANDOM_LETTERS; ++index)
            suffix += LETTERS[letter(generator)];
    return suffixes;
}
