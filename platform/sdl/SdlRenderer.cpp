/*
 * Draws lists of textured or plain quads through SDL, either to the window or into an image. Both
 * paths go through `draw`, which clears the current target and submits the batches in list order,
 * so later ones cover earlier ones. An index list shared by all batches grows to the largest batch
 * seen and is then reused.
 */
#include "platform/sdl/SdlRenderer.h"

#include "engine/base/Log.h"
#include "engine/graphics/DrawList.h"
#include "platform/sdl/SdlOwner.h"

#include <SDL.h>

#include <array>

namespace engine {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array QUAD_INDICES{0, 1, 2, 0, 2, 3};
constexpr Uint32 IMAGE_FORMAT = SDL_PIXELFORMAT_RGBA32;

static_assert(sizeof(Color4B) == sizeof(SDL_Color), "vertices and pixels go to SDL as they are");

using OwnedTexture = SdlOwner<SDL_Texture, SDL_DestroyTexture>;

int pitchOf(const Image& image) {
    return image.width * static_cast<int>(sizeof(Color4B));
}

class SdlTexture final : public Texture {
public:
    SdlTexture(const Image& image, OwnedTexture texture) : Texture(image), texture_(std::move(texture)) {
        SDL_SetTextureScaleMode(get(), SDL_ScaleModeLinear);
        // Creating an SDL texture does not fill it, so the whole image is uploaded as one patch.
        // This needs `texture_` to be set already.
        update(0, 0, image);
    }

    SDL_Texture* get() const { return texture_.get(); }

    void update(int x, int y, const Image& patch) override {
        const SDL_Rect area{x, y, patch.width, patch.height};
        SDL_UpdateTexture(get(), &area, patch.pixels.data(), pitchOf(patch));
    }

private:
    OwnedTexture texture_;
};

SDL_BlendMode toBlendMode(Blend blend) {
    switch (blend) {
    case Blend::Alpha:
        return SDL_BLENDMODE_BLEND;
    case Blend::Additive:
        return SDL_BLENDMODE_ADD;
    case Blend::Replace:
        break;
    }
    return SDL_BLENDMODE_NONE;
}

// Rounds the edges and not the size, so that rectangles which touch still touch afterwards. Edges
// at 10.4 and 20.8 give x 10 and width 11, and a neighbour that starts at 20.8 starts at 21.
SDL_Rect toWholePixels(const Rect& rect) {
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    return {round(rect.x), round(rect.y), round(rect.maxX()) - round(rect.x), round(rect.maxY()) - round(rect.y)};
}

}

Handle<Texture> SdlRenderer::createTexture(const Image& image) {
    OwnedTexture texture(
        SDL_CreateTexture(renderer_, IMAGE_FORMAT, SDL_TEXTUREACCESS_STATIC, image.width, image.height));
    if (!texture)
        return nullptr;
    return makeHandle<SdlTexture>(image, std::move(texture));
}

void SdlRenderer::present(const DrawList& list) {
    draw(list, withOpacity(BLACK));
    SDL_RenderPresent(renderer_);
}

Image SdlRenderer::drawToImage(const DrawList& list, int width, int height) {
    Image image = Image::filled(width, height);
    const OwnedTexture target(SDL_CreateTexture(renderer_, IMAGE_FORMAT, SDL_TEXTUREACCESS_TARGET, width, height));
    // On failure the caller still gets an image of the size it asked for, as `Image::filled` made
    // it.
    if (!target || SDL_SetRenderTarget(renderer_, target.get()) != 0) {
        logError("Cannot draw off screen: %s", SDL_GetError());
        return image;
    }
    draw(list, Color4B{});
    // Reads from the current target, so it has to come before the target is switched back to the
    // window.
    SDL_RenderReadPixels(renderer_, nullptr, IMAGE_FORMAT, image.pixels.data(), pitchOf(image));
    SDL_SetRenderTarget(renderer_, nullptr);
    return image;
}

void SdlRenderer::draw(const DrawList& list, Color4B background) {
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer_);
    for (const Batch& batch : list.getBatches())
        drawBatch(list, batch);
    // Keeps the last batch's clip from staying in force after the list.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::drawBatch(const DrawList& list, const Batch& batch) {
    const SDL_Rect clip = toWholePixels(batch.clip);
    // SDL takes an empty clip for none at all.
    if (SDL_RectEmpty(&clip))
        return;
    SDL_RenderSetClipRect(renderer_, &clip);

    // The cast relies on every texture in the list having come from `createTexture`.
    SDL_Texture* texture = batch.texture != nullptr ? static_cast<const SdlTexture*>(batch.texture)->get() : nullptr;
    // SDL takes the blend mode from the texture when there is one and from the renderer otherwise.
    // It is set for each batch, because one texture may be drawn with different modes.
    if (texture != nullptr)
        SDL_SetTextureBlendMode(texture, toBlendMode(batch.blend));
    else
        SDL_SetRenderDrawBlendMode(renderer_, toBlendMode(batch.blend));

    const std::size_t quadCount = batch.vertexCount / DrawList::VERTICES_PER_QUAD;
    growIndices(quadCount);
    // The pointers start at the batch's own first vertex, so its indices count from 0 wherever it
    // lies in the list.
    const Vertex& first = list.getVertices()[batch.firstVertex];
    constexpr int STRIDE = sizeof(Vertex);
    const int result = SDL_RenderGeometryRaw(renderer_, texture, &first.position.x, STRIDE,
                                             reinterpret_cast<const SDL_Color*>(&first.color), STRIDE, &first.uv.x,
                                             STRIDE, static_cast<int>(batch.vertexCount), indices_.data(),
                                             static_cast<int>(quadCount * QUAD_INDICES.size()), sizeof(int));
    // Reported once for each renderer, since a failure would otherwise be likely to fill the log
    // frame after frame.
    if (result != 0 && !std::exchange(hasReportedFailure_, true))
        logError("Cannot draw: %s", SDL_GetError());
}

// Only adds what is missing and does not shrink. With four vertices to a quad, quad 2 adds 8, 9,
// 10, 8, 10, 11.
void SdlRenderer::growIndices(std::size_t quadCount) {
    for (std::size_t quad = indices_.size() / QUAD_INDICES.size(); quad < quadCount; ++quad) {
        for (const int corner : QUAD_INDICES)
            indices_.push_back(static_cast<int>(quad * DrawList::VERTICES_PER_QUAD) + corner);
    }
}

}
