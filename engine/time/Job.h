#pragma once

// What the scheduler does for a node as time passes.

#include "engine/base/Ref.h"
#include "engine/time/Action.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>

namespace engine {

class Node;

/// Durations are floats and frames are sixtieths, so sums that should be equal differ by less than this.
constexpr double TIME_TOLERANCE = 1e-5;

class Job : public Ref {
public:
    explicit Job(Node& node) : node_(&node) {}

    /// A stopped job has no node: the node may be gone.
    Node& getNode() const { return *node_; }
    bool isStopped() const { return node_ == nullptr; }
    void stop() { node_ = nullptr; }

    virtual void advance(double seconds) = 0;

private:
    Node* node_;
};

class ActionJob final : public Job {
public:
    ActionJob(Node& node, Action action, int tag);
    ~ActionJob() override;

    const Action& getAction() const { return action_; }
    int getTag() const { return tag_; }
    void advance(double seconds) override;

private:
    // The motion first, beside the node, as each frame reads both.
    std::unique_ptr<Motion> motion_;
    Action action_;
    int tag_;
};

class TimerJob final : public Job {
public:
    /// The bytes of the pointer to the member function that is called.
    using Key = std::array<std::byte, sizeof(void (Job::*)())>;
    struct Settings {
        Key key;
        std::function<void(float)> callback;
        double interval;
        bool repeats;
    };

    TimerJob(Node& node, Settings settings) : Job(node), settings_(std::move(settings)) {}

    const Key& getKey() const { return settings_.key; }
    void advance(double seconds) override;

private:
    Settings settings_;
    double elapsed_ = 0;
};

}
