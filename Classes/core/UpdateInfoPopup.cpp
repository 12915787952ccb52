/*
 * Builds a modal popup in one pass: the large frame first, then the close button, a column of
 * banner buttons and two texts, placed as children of that frame.
 */
#include "core/UpdateInfoPopup.h"

#include "core/ParamLoader.h"
#include "framework/QXUI.h"

#include <array>

using namespace engine;

namespace {
constexpr int TAG_CLOSE = 0;
constexpr int TAG_HEADLINE = 4;
constexpr int TAG_CAPTION = 5;
constexpr int Z_CONTENT = 1;

constexpr std::array<float, 3> BANNER_YS{383, 238, 93};
constexpr float HEADLINE_Y = 726;
constexpr float CAPTION_Y = 503;
constexpr LabelStyle HEADLINE_STYLE{.size = 27, .box = {630, 150}};
constexpr LabelStyle CAPTION_STYLE{.size = 24, .box = {630, 90}};
}

bool UpdateInfoPopup::init() {
    // Has to come first, since the lines below place their nodes on the frame that it makes.
    initModal(FRAME_LARGE);
    addCloseButton(Z_CONTENT, TAG_CLOSE);
    addBanners();
    addText(Text::NewsHeadline, HEADLINE_Y, HEADLINE_STYLE, TAG_HEADLINE);
    addText(Text::NewsBanners, CAPTION_Y, CAPTION_STYLE, TAG_CAPTION);
    return true;
}

void UpdateInfoPopup::addBanners() {
    // The number picks the picture and is also the tag, so the three banners take tags 1 to 3. A
    // fourth would collide with `TAG_HEADLINE`.
    for (int number = 1; const float y : BANNER_YS) {
        // A banner leads nowhere: it only sounds.
        onTap(addToFrame(QXUI::createButtonUpdateInfo({frameCenterX(), y}, number), Z_CONTENT, number), [] {});
        ++number;
    }
}

void UpdateInfoPopup::addText(Text line, float y, const LabelStyle& style, int tag) {
    // Past the cache, as the language can still change on the title screen.
    addToFrame(QXUI::createLabel(ParamLoader::getParamTextWithLoad(line), {frameCenterX(), y}, style), Z_CONTENT, tag);
}
