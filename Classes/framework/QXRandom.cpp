/*
 * Draws random numbers in two ways. The AtOnce methods and the picks from lists share one engine,
 * so each draw moves the sequence on for the others. The add methods register generators with a
 * seed and a state of their own, which are then drawn from by id.
 */
#include "framework/QXRandom.h"

#include "engine/Services.h"
#include "engine/ports/Platform.h"

using namespace engine;

// The id is the position in the vector, so the first call gives 0 and the second 1. Nothing is
// taken out again, which keeps earlier ids valid.
template <class Distribution>
int QXRandom::Registry<Distribution>::add(Distribution distribution) {
    generators.emplace_back(std::mt19937(platform().drawSeed()), distribution);
    return static_cast<int>(generators.size()) - 1;
}

template <class T>
T QXRandom::pick(const std::vector<T>& list) {
    // The emptiness check has to come first: the draw would otherwise get the bounds 0 and -1, and
    // the distribution requires min <= max.
    return list.empty() ? T{} : list[randomIntAtOnce(0, static_cast<int>(list.size()) - 1)];
}

bool QXRandom::init() {
    engine_.seed(platform().drawSeed());
    return true;
}

int QXRandom::randomIntAtOnce(int min, int max) {
    return std::uniform_int_distribution(min, max)(engine_);
}

float QXRandom::randomFloatAtOnce(float min, float max) {
    return std::uniform_real_distribution(min, max)(engine_);
}

// The probability has to lie between 0 and 1.
bool QXRandom::randomBernoulliAtOnce(float probability) {
    return std::bernoulli_distribution(probability)(engine_);
}

Value QXRandom::getRandomFromValueVector(const ValueVector& values) {
    return pick(values);
}

std::string QXRandom::getRandomFromVectorString(const std::vector<std::string>& texts) {
    return pick(texts);
}

int QXRandom::addIntRandom(int min, int max) {
    return ints_.add(std::uniform_int_distribution(min, max));
}

int QXRandom::addFloatRandom(float min, float max) {
    return floats_.add(std::uniform_real_distribution(min, max));
}

int QXRandom::addBernoulliRandom(float probability) {
    return bernoullis_.add(std::bernoulli_distribution(probability));
}
