#pragma once

#include "engine/Application.h"

/// One scene of many small pictures, each turning back and forth, in groups of ten: the engine's own cost of a frame
/// grows with it.
class NodesApplication final : public engine::Application {
public:
    explicit NodesApplication(int pictures) : pictures_(pictures) {}

    engine::ContextAttributes getContextAttributes() const override { return {}; }
    bool onLaunch() override;
    void onEnterBackground() override {}
    void onEnterForeground() override {}

private:
    int pictures_;
};
