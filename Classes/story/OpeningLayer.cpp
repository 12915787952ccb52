/*
 * Plays the prologue on top of `TaleLayer`, which handles the buttons and calls back into
 * `setPage` and `finishTale` here. `init` adds the background and hands over the texts, the voice
 * files and the layout. `initTale` then shows page 1 through the overridden `setPage`, so the
 * first picture is set there too. At the end, the flag given to `init` picks the scene that
 * follows.
 */
#include "story/OpeningLayer.h"

#include "config/Layout.h"
#include "core/AudioEngineYH.h"
#include "core/ParamLoader.h"
#include "core/TransScenes.h"
#include "engine/Services.h"
#include "engine/base/Log.h"
#include "framework/QXUI.h"
#include "framework/QXUtil.h"

using namespace engine;

namespace {

constexpr int Z_BACKGROUND = 2;
constexpr int Z_PICTURE = 10;

// From the centre of the screen.
constexpr Vec2 PICTURE_OFFSET{0, 232};
constexpr Vec2 TEXT_OFFSET{0, -233};
constexpr Vec2 BUTTONS_OFFSET{0, -408};

constexpr LabelStyle TEXT_STYLE{.size = 28,
                                .color = COLOR_OPENING_TEXT,
                                .box = {540, 370},
                                .align = TextHAlignment::Left,
                                .verticalAlign = TextVAlignment::Top};

std::string getVoiceFile(int page) {
    // Page 3 gives "voice_OP_03.mp3".
    return format("voice_OP_%02d.mp3", page);
}

}

void OpeningLayer::init(bool fromGallery) {
    fromGallery_ = fromGallery;
    initBackLayer(BG_OPENING, Z_BACKGROUND);
    initTale(ParamLoader::getOpening(), {VoicePlayer::Kind::Opening, getVoiceFile},
             {.parent = this,
              .label = QXUI::createLabel("", fromCenter(TEXT_OFFSET), TEXT_STYLE),
              .buttons = fromCenter(BUTTONS_OFFSET)});
    gam()->bgmOpening();
}

/// A page without a picture keeps the one that is showing.
void OpeningLayer::setPage(int page) {
    TaleLayer::setPage(page);
    const std::string picture = QXUtil::pictureFile(ParamLoader::getOpeningImage(page));
    if (picture.empty())
        return;
    // One sprite serves the whole tale: the first page with a picture creates it, and later ones
    // only exchange its image.
    if (picture_ != nullptr)
        return QXUtil::replaceSprite(picture_, picture);
    picture_ = QXUI::createSprite(picture, fromCenter(PICTURE_OFFSET));
    addChild(picture_, Z_PICTURE);
}

void OpeningLayer::finishTale() {
    // Another tap on the last page would come back here and ask for a second change of scene.
    nextButton()->setEnabled(false);
    if (fromGallery_)
        gts()->toMainSceneFromMemory();
    else
        gts()->toMainScene(CharaType::A);
}
