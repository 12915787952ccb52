#pragma once

#include "engine/ports/Renderer.h"

#include <vector>

struct SDL_Renderer;

namespace engine {

struct Batch;

/// Draws through one of SDL's renderers, with one call for each batch. The SDL renderer outlives it and its textures.
class SdlRenderer final : public Renderer {
public:
    explicit SdlRenderer(SDL_Renderer& renderer) : renderer_(&renderer) {}

    Handle<Texture> createTexture(const Image& image) override;
    void present(const DrawList& list) override;
    Image drawToImage(const DrawList& list, int width, int height) override;

private:
    void draw(const DrawList& list, Color4B background);
    void drawBatch(const DrawList& list, const Batch& batch);
    void growIndices(std::size_t quadCount);

    SDL_Renderer* renderer_;
    /// Two triangles for each quad. They are the same for every batch.
    std::vector<int> indices_;
    bool hasReportedFailure_ = false;
};

}
