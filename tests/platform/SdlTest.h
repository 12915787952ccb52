/*
 * Points SDL at its dummy video and audio drivers before the platform is created, so that the
 * tests need no display or sound device.
 */
#pragma once

#include "platform/headless/RecordingHost.h"
#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

/// The desktop's platform on SDL's stand-ins for a screen and a sound card.
class SdlTest : public testing::Test {
protected:
    static constexpr engine::Size WINDOW{64, 96};

    SdlTest() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
        desktop = engine::SdlPlatform::create({RESOURCE_PATH, testing::TempDir(), WINDOW}, host);
    }

    // Declared before desktop, which is created with it, and so destroyed after it.
    engine::RecordingHost host;
    std::unique_ptr<engine::SdlPlatform> desktop;
};
