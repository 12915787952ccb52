#pragma once

#include "engine/base/Value.h"
#include "framework/Creatable.h"

#include <random>
#include <string>
#include <vector>

/// The game's source of chance. Integer draws include both bounds; real draws leave out the upper one.
class QXRandom final : public engine::Node, public Creatable<QXRandom> {
public:
    bool init() override;

    int randomIntAtOnce(int min, int max);
    float randomFloatAtOnce(float min, float max);
    bool randomBernoulliAtOnce(float probability);
    /// An empty list gives an empty result.
    engine::Value getRandomFromValueVector(const engine::ValueVector& values);
    std::string getRandomFromVectorString(const std::vector<std::string>& texts);

    // Generators with a sequence of their own. The ids of each kind count from 0.
    int addIntRandom(int min, int max);
    int addFloatRandom(float min, float max);
    int addBernoulliRandom(float probability);
    int randomInt(int id) { return ints_.draw(id); }
    float randomFloat(int id) { return floats_.draw(id); }
    bool randomBernoulli(int id) { return bernoullis_.draw(id); }

private:
    template <class Distribution>
    struct Registry {
        int add(Distribution distribution);
        typename Distribution::result_type draw(int id) { return generators[id].second(generators[id].first); }

        std::vector<std::pair<std::mt19937, Distribution>> generators;
    };

    template <class T>
    T pick(const std::vector<T>& list);

    std::mt19937 engine_;
    Registry<std::uniform_int_distribution<int>> ints_;
    Registry<std::uniform_real_distribution<float>> floats_;
    Registry<std::bernoulli_distribution> bernoullis_;
};

/// The root scene's generator.
QXRandom* grd();
