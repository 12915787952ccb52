// Particle effects: whatever a description says, its values end within bounds.

#include "engine/scene/ParticleDescription.h"

#include <cmath>
#include <cstdlib>

namespace {

bool isFinite(const engine::Varying& value) {
    return std::isfinite(value.mean) && std::isfinite(value.variance);
}

// True only if every clause holds. Opacity needs no NaN test of its own, since a NaN fails both
// comparisons. Duration is barred only from being NaN, so an infinite one passes, while an
// infinite rate does not.
bool isBounded(const engine::ParticleDescription& effect) {
    return !effect.texture.empty() && !effect.colors.empty() && effect.opacity >= 0 && effect.opacity <= 1 &&
           effect.burst >= 0 && effect.rate >= 0 && std::isfinite(effect.rate) && !std::isnan(effect.duration) &&
           isFinite(effect.life) && isFinite(effect.sourceX) && isFinite(effect.sourceY) && isFinite(effect.angle) &&
           isFinite(effect.speed) && isFinite(effect.spin) && isFinite(effect.sizeFactor) &&
           std::isfinite(effect.gravity.x) && std::isfinite(effect.gravity.y) && std::isfinite(effect.drag) &&
           std::isfinite(effect.startSize) && std::isfinite(effect.endSize) && std::isfinite(effect.fadeIn) &&
           effect.getCapacity() <= engine::ParticleDescription::MAX_PARTICLES;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The parser gets the bytes with their length, as the input has no terminating zero.
    const std::optional<engine::ParticleDescription> effect =
        engine::parseParticleDescription({reinterpret_cast<const char*>(data), size});
    // Input that gives no description passes; one that is out of bounds aborts, which libFuzzer
    // reports as a crash.
    if (effect && !isBounded(*effect))
        std::abort();
    return 0;
}
