/*
 * Simulates and draws a particle effect. Entering the stage schedules a step for each frame, which
 * moves the particles, drops those whose life is over and then emits the ones that have come due,
 * up to the description's capacity. Drawing turns each remaining particle into a quad with its own
 * placement, colour and opacity. Descriptions come from a cache that reads a file once.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/Services.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/io/Files.h"
#include "engine/ports/Platform.h"

#include <map>

namespace engine {

namespace {

/// The last share of a particle's life, over which it fades out.
constexpr float FADE_OUT = 0.4F;
// Keeps the divisions of age by life away from zero.
constexpr float MIN_LIFE = 0.001F;

class DescriptionCache {
public:
    const ParticleDescription& load(const std::string& file) {
        // A file that cannot be read or parsed keeps an empty description here, so it is reported
        // once and not tried again.
        const auto [entry, isNew] = descriptions_.try_emplace(file);
        if (isNew)
            entry->second = read(file);
        return entry->second;
    }

private:
    static ParticleDescription read(const std::string& file) {
        const std::optional<ParticleDescription> description =
            parseParticleDescription(files().read(file).value_or(""));
        if (!description)
            files().reportBadAsset("particle file", file);
        return description.value_or(ParticleDescription{});
    }

    // A map leaves its entries in place when others are added, and load hands out references to
    // them.
    std::map<std::string, ParticleDescription> descriptions_;
};

Vec2 directionOf(float degrees) {
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

// Cuts the range into equal parts and returns one of them. For 90 ± 30 and a count of 3 the parts
// are 70 ± 10, 90 ± 10 and 110 ± 10.
Varying sliceOf(Varying whole, int index, int count) {
    const float variance = whole.variance / static_cast<float>(count);
    return {whole.mean - whole.variance + variance * static_cast<float>(2 * index + 1), variance};
}

/// Where a frame's stored pixels lie about the centre of its whole picture.
Rect getCentredArea(const SpriteFrame& frame) {
    const Vec2 centre = frame.size.center();
    // The offset counts down from the picture's top, while the result has y up. In a picture of
    // 100 by 60, pixels of 40 by 20 at offset (10, 5) start at (-40, 5) and reach up to 25, which
    // is 5 below the top.
    return {frame.offset.x - centre.x, centre.y - frame.offset.y - frame.texels.height, frame.texels.width,
            frame.texels.height};
}

}

ParticleSystem::ParticleSystem(const std::string& file)
    : file_(file), description_(perRun<DescriptionCache>().load(file)), random_(platform().drawSeed()) {
    if (!description_.texture.empty())
        frame_ = spriteFrames().load(description_.texture);
    // Room for the largest number alive, so that emitting does not reallocate.
    particles_.reserve(description_.getCapacity());
    restart();
}

void ParticleSystem::restart() {
    particles_.clear();
    emissionLeft_ = description_.duration;
    // The fraction owed is cleared too, or an earlier run would shift the first emission.
    owed_ = 0;
    emit(description_.burst);
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // An interval of 0 runs it each frame. Entering again restarts the same timer and adds no
    // second one.
    schedule(&ParticleSystem::advance, 0);
}

void ParticleSystem::draw(DrawList& list, const Transform& toPixels, Color4B tint) {
    if (!frame_)
        return;
    Quad quad{getCentredArea(*frame_), frame_->texture.get(), frame_->texels};
    quad.blend = description_.additive ? Blend::Additive : Blend::Alpha;
    for (const Particle& particle : particles_) {
        quad.color = modulate(withOpacity(particle.color, getOpacityOf(particle)), tint);
        list.add(toPixels * getPlacement(particle), quad);
    }
}

void ParticleSystem::advance(float seconds) {
    // Moving comes before emitting, so new particles are first drawn at their source with an age
    // of 0.
    moveParticles(seconds);
    // Never takes more than is left, so a finite emission ends at exactly 0, and an infinite one
    // stays infinite.
    emitFor(std::min(seconds, emissionLeft_));
    // Waits for the last particle: an effect that is only a burst has no emission left from the
    // start.
    if (removesItself_ && emissionLeft_ <= 0 && particles_.empty())
        removeFromParent();
}

void ParticleSystem::moveParticles(float seconds) {
    // Exponential decay does not depend on the frame rate: two half steps damp as much as one
    // whole step.
    const float damping = std::exp(-description_.drag * seconds);
    for (Particle& particle : particles_) {
        particle.velocity = (particle.velocity + description_.gravity * seconds) * damping;
        particle.position += particle.velocity * seconds;
        particle.degrees += particle.spin * seconds;
        particle.age += seconds;
    }
    // Leaves only ages below the life, so the progress computed for drawing stays under 1.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::emitFor(float seconds) {
    emissionLeft_ -= seconds;
    float due = 0;
    // Carries the fraction over to the next frame. At a rate of 30 and steps of 0.05 seconds, 1.5
    // gives 1 particle and owes 0.5; the next step then makes 2.
    owed_ = std::modf(owed_ + description_.rate * seconds, &due);
    emit(static_cast<int>(due));
}

/// Particles that leave together share the fan of angles out among them, so that a small burst does not clump.
void ParticleSystem::emit(int count) {
    // Particles that do not fit the capacity are dropped, not owed for later.
    for (int index = 0; index < count && particles_.size() < description_.getCapacity(); ++index)
        particles_.push_back(makeParticle(sliceOf(description_.angle, index, count)));
}

ParticleSystem::Particle ParticleSystem::makeParticle(Varying angle) {
    // The angle is the slice chosen by emit, not the description's whole fan.
    const Vec2 direction = directionOf(pick(angle));
    return {.position = {pick(description_.sourceX), pick(description_.sourceY)},
            .velocity = direction * pick(description_.speed),
            // Tilted by up to a second's spin: particles that whirl start anyhow, and calm ones nearly upright.
            .degrees = pick(description_.spin),
            .spin = pick(description_.spin),
            .sizeFactor = pick(description_.sizeFactor),
            .life = std::max(MIN_LIFE, pick(description_.life)),
            .color = description_.colors[random_() % description_.colors.size()]};
}

float ParticleSystem::pick(Varying value) {
    return value.mean + value.variance * std::uniform_real_distribution<float>(-1, 1)(random_);
}

Transform ParticleSystem::getPlacement(const Particle& particle) const {
    const float size = std::lerp(description_.startSize, description_.endSize, particle.age / particle.life);
    // Scales by the picture's full width: a size of 20 on a picture 40 wide, with a factor of 1,
    // gives 0.5. The minus makes positive degrees turn clockwise, as they do for nodes. Needs a
    // frame, which draw has checked.
    const Vec2 xAxis = directionOf(-particle.degrees) * (size * particle.sizeFactor / frame_->size.width);
    // The y axis is the x axis turned by a quarter, of equal length, so the picture keeps its
    // proportions.
    return {xAxis, {-xAxis.y, xAxis.x}, particle.position};
}

std::uint8_t ParticleSystem::getOpacityOf(const Particle& particle) const {
    const float progress = particle.age / particle.life;
    // With a fadeIn of 0 the comparison is false, which avoids a division by zero.
    const float fadedIn = progress < description_.fadeIn ? progress / description_.fadeIn : 1;
    // Stays at 1 until the last 0.4 of the life: at a progress of 0.8 it is 0.2 / 0.4 = 0.5.
    const float fadedOut = std::min(1.0F, (1 - progress) / FADE_OUT);
    return static_cast<std::uint8_t>(std::lround(OPAQUE * description_.opacity * fadedIn * fadedOut));
}

}
