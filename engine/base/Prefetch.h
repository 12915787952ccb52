#pragma once

#include <cstddef>

namespace engine {

/// Asks the processor to start loading memory that is about to be read. In a tree too large for the caches, a walk
/// that asks for the next objects ahead of time waits for several loads at once, instead of for one after the other.
inline void prefetch(const void* address, std::size_t bytes) {
    constexpr std::size_t CACHE_LINE = 64;
    const auto* start = static_cast<const char*>(address);
    for (std::size_t offset = 0; offset < bytes; offset += CACHE_LINE)
        __builtin_prefetch(start + offset);
}

}
