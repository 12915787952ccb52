/*
 * Draws one list with the software renderer and again with the desktop's renderer, and compares
 * the two images pixel by pixel. Both go through the same function, so a difference can come only
 * from the renderers.
 */
#include "SdlTest.h"

#include "engine/graphics/DrawList.h"
#include "platform/headless/SoftwareRenderer.h"

using namespace engine;

namespace {

constexpr int SIDE = 40;
constexpr Rect FRAME{0, 0, SIDE, SIDE};
// Maps (x, y) to (x, 40 - y): an area from height 0 to 30 fills the image's rows from 10 down to
// 40.
constexpr Transform Y_UP{{1, 0}, {0, -1}, {0, SIDE}};

/// One of everything that a batch can ask for.
Image drawSampler(Renderer& renderer) {
    // The list keeps only a bare pointer to the texture, so this handle must live until the image
    // is drawn.
    const Handle<Texture> texture = renderer.createTexture(Image::filled(10, 10, {200, 100, 0, 255}));
    texture->update(0, 0, Image::filled(5, 5, {0, 80, 240, 128}));
    const Rect texels = Rect::of(texture->getSize());

    DrawList list;
    list.reset(FRAME, 1);
    list.add(Y_UP, {.area = {0, 0, SIDE, 30}, .color = {20, 60, 40, 255}});
    list.add(Y_UP, {.area = {0, 0, 10, 10}, .texture = texture.get(), .texels = texels});
    list.add(Y_UP, {.area = {15, 0, 10, 10}, .texture = texture.get(), .texels = texels, .color = {255, 0, 255, 200}});
    list.add(Y_UP, {.area = {30, 0, 10, 10}, .texture = texture.get(), .texels = texels, .blend = Blend::Additive});
    list.setClip({5, 5, 20, 20});
    list.add(Y_UP, {.area = FRAME, .color = {250, 250, 0, 128}});
    return renderer.drawToImage(list, SIDE, SIDE);
}

// The largest difference in a single channel, not their sum: (200, 100, 0, 255) and (203, 98, 0,
// 255) are 3 apart.
int distance(Color4B first, Color4B second) {
    return std::max({std::abs(first.r - second.r), std::abs(first.g - second.g), std::abs(first.b - second.b),
                     std::abs(first.a - second.a)});
}

using SdlRendererTest = SdlTest;

TEST_F(SdlRendererTest, DrawsWhatTheHeadlessRendererDraws) {
    constexpr int ROUNDING = 4;
    ASSERT_TRUE(desktop->openWindow("sampler", {8, 8, 8, 8, 24, 8}));
    SoftwareRenderer headless;
    const Image expected = drawSampler(headless);
    const Image drawn = drawSampler(desktop->getRenderer());
    for (int y = 0; y < SIDE; ++y) {
        // The first pixel out of tolerance ends the test, instead of up to 1600 failures being
        // reported.
        for (int x = 0; x < SIDE; ++x)
            ASSERT_LE(distance(drawn.at(x, y), expected.at(x, y)), ROUNDING) << "at " << x << ", " << y;
    }
}

}
