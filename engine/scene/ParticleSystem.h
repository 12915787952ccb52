#pragma once

#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleDescription.h"

#include <random>
#include <string>
#include <vector>

namespace engine {

/// An effect of many small pictures, as a description file says. It emits from its position once it is on stage.
class ParticleSystem final : public Node {
public:
    /// A file that is missing or damaged costs one line of error, and gives an effect that is over at once.
    explicit ParticleSystem(const std::string& file);

    const std::string& getFileName() const { return file_; }
    /// The effect leaves its parent when the emission has ended and the last particle has died.
    void setRemovesItself(bool removes) { removesItself_ = removes; }
    /// Drops the living particles and emits from the beginning.
    void restart();
    void stopEmitting() { emissionLeft_ = 0; }
    std::size_t getParticleCount() const { return particles_.size(); }

    void onEnter() override;

protected:
    void draw(DrawList& list, const Transform& toPixels, Color4B tint) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float degrees;
        float spin;
        float sizeFactor;
        float life;
        Color3B color;
        float age = 0;
    };

    void advance(float seconds);
    void moveParticles(float seconds);
    void emitFor(float seconds);
    void emit(int count);
    Particle makeParticle(Varying angle);
    float pick(Varying value);
    Transform getPlacement(const Particle& particle) const;
    std::uint8_t getOpacityOf(const Particle& particle) const;

    std::string file_;
    const ParticleDescription& description_;
    Handle<SpriteFrame> frame_;
    std::minstd_rand random_;
    std::vector<Particle> particles_;
    float emissionLeft_ = 0;
    /// The fraction of a particle that the rate has asked for and that is not yet emitted.
    float owed_ = 0;
    bool removesItself_ = false;
};

}
