/*
 * Decodes three pictures and uploads them as static textures in the constructor, so that frame()
 * is left with clearing, copying and presenting alone. A picture that cannot be loaded ends the
 * process, and so frame() does not meet a null texture. The textures belong to the renderer that
 * was passed in, which must outlive this object.
 */
#include "BareLoop.h"

#include "platform/png/Png.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr int QUADS = 40;
constexpr int QUADS_PER_ROW = 5;
constexpr int QUAD_SIZE = 96;
constexpr int QUAD_SPACING = 130;
constexpr int QUAD_MARGIN = 40;
/// The pictures are decoded as RGBA, a byte each.
constexpr int BYTES_PER_PIXEL = 4;

// A file that cannot be opened gives an empty string, not an error.
std::string readFile(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

}

BareLoop::BareLoop(SDL_Renderer* renderer, const char* resourcePath) : renderer_(renderer) {
    background_ = load(resourcePath, "bg_main01.png");
    front_ = load(resourcePath, "bg_main_front.png");
    button_ = load(resourcePath, "btn_debug001.png");
    // Must follow load(), which turns blending on for each texture. The lowest layer has nothing
    // beneath it but the cleared frame.
    SDL_SetTextureBlendMode(background_, SDL_BLENDMODE_NONE);
}

BareLoop::~BareLoop() {
    for (SDL_Texture* texture : {background_, front_, button_})
        SDL_DestroyTexture(texture);
}

SDL_Texture* BareLoop::load(const char* resourcePath, const char* file) {
    const std::optional<engine::Image> image = engine::decodePng(readFile(std::string(resourcePath) + file));
    SDL_Texture* texture = image ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                     image->width, image->height)
                                 : nullptr;
    // Catches both a failed decoding and a failed creation of the texture.
    if (texture == nullptr) {
        std::fprintf(stderr, "Cannot load %s for the bare loop\n", file);
        std::exit(EXIT_FAILURE);
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The pitch is the length of a row in bytes: 384 for a picture 96 pixels wide.
    SDL_UpdateTexture(texture, nullptr, image->pixels.data(), image->width * BYTES_PER_PIXEL);
    return texture;
}

void BareLoop::frame() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, background_, nullptr, nullptr);
    SDL_RenderCopy(renderer_, front_, nullptr, nullptr);
    for (int quad = 0; quad < QUADS; ++quad) {
        // Quad 7 falls in column 2 of row 1, and so at x = 40 + 2 * 130 = 300 and y = 40 + 130 =
        // 170.
        const SDL_Rect area{QUAD_MARGIN + quad % QUADS_PER_ROW * QUAD_SPACING,
                            QUAD_MARGIN + quad / QUADS_PER_ROW * QUAD_SPACING, QUAD_SIZE, QUAD_SIZE};
        SDL_RenderCopy(renderer_, button_, nullptr, &area);
    }
    SDL_RenderPresent(renderer_);
}
