/*
 * Turns a draw list into an image, pixel by pixel. `drawToImage` cuts each batch into quads, and
 * `drawQuad` finds the pixels that a quad covers, samples the texture there, tints the sample and
 * blends it over what is already in the image. Colours are worked on as floats from 0 to 1 and go
 * back to bytes after each blend.
 */
#include "platform/headless/SoftwareRenderer.h"

#include "engine/graphics/DrawList.h"

#include <array>

namespace engine {

namespace {

using Channels = std::array<float, 4>;
constexpr std::size_t ALPHA = 3;
constexpr float PIXEL_CENTER = 0.5F;

Channels toChannels(Color4B color) {
    constexpr float UNIT = 1.0F / OPAQUE;
    return {color.r * UNIT, color.g * UNIT, color.b * UNIT, color.a * UNIT};
}

Color4B toColor(const Channels& channels) {
    const auto byte = [](float channel) {
        // Additive blending can go above 1, which would not fit in a byte.
        return static_cast<std::uint8_t>(std::lround(std::min(channel, 1.0F) * OPAQUE));
    };
    return {byte(channels[0]), byte(channels[1]), byte(channels[2]), byte(channels[ALPHA])};
}

Channels mix(Channels from, const Channels& to, float amount) {
    for (std::size_t index = 0; index < from.size(); ++index)
        from[index] += (to[index] - from[index]) * amount;
    return from;
}

class SoftwareTexture final : public Texture {
public:
    SoftwareTexture(const Image& image, int& uploads) : Texture(image), image_(image), uploads_(uploads) { ++uploads_; }

    void update(int x, int y, const Image& patch) override {
        ++uploads_;
        for (int row = 0; row < patch.height; ++row)
            std::copy_n(&patch.at(0, row), patch.width, &image_.at(x, y + row));
    }

    // Blends the four nearest texels. Texel centres lie at halves, hence the shift: in a texture 4
    // wide, a `uv.x` of 0.5 gives 1.5, which is texels 1 and 2 in equal parts.
    Channels sample(Vec2 uv) const {
        const Vec2 point{uv.x * getSize().width - PIXEL_CENTER, uv.y * getSize().height - PIXEL_CENTER};
        const Vec2 corner{std::floor(point.x), std::floor(point.y)};
        const auto row = [&](float y) { return mix(texel(corner.x, y), texel(corner.x + 1, y), point.x - corner.x); };
        return mix(row(corner.y), row(corner.y + 1), point.y - corner.y);
    }

private:
    // Clamping repeats the border texels, as samples near an edge ask for neighbours outside the
    // image.
    Channels texel(float x, float y) const {
        return toChannels(image_.at(std::clamp(static_cast<int>(x), 0, image_.width - 1),
                                    std::clamp(static_cast<int>(y), 0, image_.height - 1)));
    }

    Image image_;
    // The renderer's own counter, so the renderer has to be there whenever `update` is called.
    int& uploads_;
};

Color4B blended(Channels source, Color4B under, Blend blend) {
    // The opacity is taken before the source's alpha becomes 1. With that 1, mixing raises the
    // alpha below towards opaque: half opacity over 0 gives 0.5. Additive blending leaves the
    // alpha below as it was.
    const float opacity = blend == Blend::Replace ? 1 : source[ALPHA];
    Channels result = toChannels(under);
    source[ALPHA] = 1;
    if (blend != Blend::Additive)
        return toColor(mix(result, source, opacity));
    for (std::size_t index = 0; index < ALPHA; ++index)
        result[index] += source[index] * opacity;
    return toColor(result);
}

void drawQuad(Image& target, const Batch& batch, std::span<const Vertex> corners) {
    const Vertex& topLeft = corners[0];
    // Corners 0, 1 and 3 span the quad as a parallelogram, which maps the unit square to pixels;
    // the fourth corner is not read. The same three corners map the unit square to the texture,
    // and the first one's colour tints the whole quad.
    const Transform fromUnit{corners[1].position - topLeft.position, corners[3].position - topLeft.position,
                             topLeft.position};
    const Transform toUnit = fromUnit.inverse();
    const Transform unitToUv{corners[1].uv - topLeft.uv, corners[3].uv - topLeft.uv, topLeft.uv};
    const Rect frame{0, 0, static_cast<float>(target.width), static_cast<float>(target.height)};
    const Rect bounds = fromUnit.boundsOf({0, 0, 1, 1}).intersection(batch.clip).intersection(frame);
    // The cast relies on every texture in the list having come from `createTexture` of this kind
    // of renderer.
    const auto* texture = static_cast<const SoftwareTexture*>(batch.texture);
    const Channels tint = toChannels(topLeft.color);

    // Rounding the edges picks the pixels whose centres are inside: from 10.4 to 12.4 these are 10
    // and 11. Quads that share an edge round it alike, so they leave no gap and draw no pixel
    // twice.
    for (auto y = static_cast<int>(std::lround(bounds.y)); y < std::lround(bounds.maxY()); ++y) {
        for (auto x = static_cast<int>(std::lround(bounds.x)); x < std::lround(bounds.maxX()); ++x) {
            const Vec2 unit =
                toUnit.apply({static_cast<float>(x) + PIXEL_CENTER, static_cast<float>(y) + PIXEL_CENTER});
            // A turned quad does not fill its bounding box, so pixels outside it are skipped. For
            // an upright one, the bounds are the quad itself.
            if (!fromUnit.isAxisAligned() && !Rect{0, 0, 1, 1}.contains(unit))
                continue;
            Channels source = texture != nullptr ? texture->sample(unitToUv.apply(unit)) : Channels{1, 1, 1, 1};
            std::ranges::transform(source, tint, source.begin(), std::multiplies());
            target.at(x, y) = blended(source, target.at(x, y), batch.blend);
        }
    }
}

}

Handle<Texture> SoftwareRenderer::createTexture(const Image& image) {
    return makeHandle<SoftwareTexture>(image, uploads_);
}

Image SoftwareRenderer::drawToImage(const DrawList& list, int width, int height) {
    Image image = Image::filled(width, height);
    // The order of the batches matters, as each one blends with what the earlier ones left.
    for (const Batch& batch : list.getBatches())
        for (std::size_t vertex = 0; vertex < batch.vertexCount; vertex += DrawList::VERTICES_PER_QUAD)
            drawQuad(image, batch, list.getVertices().subspan(batch.firstVertex + vertex, DrawList::VERTICES_PER_QUAD));
    return image;
}

}
