#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace engine {

/// An effect of many small pictures, as a description file says. It emits from its position once it is on stage.
class ParticleSystem final : public Node {
public:
    /// A file that is missing or damaged costs one line of error, and gives an effect that is over at once.
    explicit ParticleSystem(const std::string& file);

    const std::string& getFileName() const;
    /// The effect leaves its parent when the emission has ended and the last particle has died.
    void setRemovesItself(bool removes);
    void restart();
    void stopEmitting();
    std::size_t getParticleCount() const;
};

}
