#pragma once

#include <SDL.h>

/// The least that a main-screen frame can cost: SDL alone draws two backgrounds over the whole frame and forty
/// pictures of buttons over them, as the main screen does.
class BareLoop {
public:
    BareLoop(SDL_Renderer* renderer, const char* resourcePath);
    BareLoop(const BareLoop&) = delete;
    BareLoop& operator=(const BareLoop&) = delete;
    ~BareLoop();

    void frame();

private:
    SDL_Texture* load(const char* resourcePath, const char* file);

    SDL_Renderer* renderer_;
    SDL_Texture* background_ = nullptr;
    SDL_Texture* front_ = nullptr;
    SDL_Texture* button_ = nullptr;
};
