#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A value that each particle draws evenly from `mean` ± `variance`.
struct Varying {
    float mean = 0;
    float variance = 0;
};

/// How an effect emits its particles and how they move, in points, seconds and degrees. As made, it emits nothing.
struct ParticleDescription {
    static constexpr int MAX_PARTICLES = 2000;

    std::string texture;
    bool additive = false;
    /// Each particle takes one of them.
    std::vector<Color3B> colors{WHITE};
    float opacity = 1;

    /// The particles at the start, and those of each second after it.
    int burst = 0;
    float rate = 0;
    /// Infinite for an effect that emits until it is stopped.
    float duration = 0;

    Varying life;
    Varying sourceX;
    Varying sourceY;
    /// 0 is to the right and 90 is up.
    Varying angle;
    Varying speed;
    Vec2 gravity;
    /// The rate at which the velocity decays.
    float drag = 0;
    Varying spin;

    float startSize = 0;
    float endSize = 0;
    Varying sizeFactor;
    /// As a fraction of a particle's life.
    float fadeIn = 0;

    /// The most particles that are alive at once.
    std::size_t getCapacity() const;
};

/// Reads a property list, and brings its values within sane bounds. Nothing when it is none, or names no texture.
std::optional<ParticleDescription> parseParticleDescription(std::string_view propertyList);

}
