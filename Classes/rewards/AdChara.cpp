/*
 * Plays the mole's show as a number of passes through his pictures, with a pause between them. One
 * repeating timer steps the pictures, a single-shot one starts the next pass, and the end listener
 * is called after the last.
 */
#include "rewards/AdChara.h"

#include "config/Constants.h"
#include "config/Layout.h"
#include "config/Switches.h"
#include "engine/Services.h"
#include "engine/base/Log.h"
#include "framework/QXUI.h"
#include "framework/QXUtil.h"

using namespace engine;

namespace {
constexpr int TAG_SPRITE = 10;
constexpr int Z_SPRITE = 1;
constexpr Vec2 PLACE_ON_MAIN{X_AD_CHARA_MAIN_GAP, Y_AD_CHARA_MAIN_GAP};
constexpr Vec2 PLACE_ON_OUTING{X_AD_CHARA_OUT_GAP, Y_AD_CHARA_OUT_GAP};
constexpr float SECONDS_BETWEEN_PASSES = 1;
}

void AdChara::init(CharaType chara, int figure, bool outing) {
    // For B and figure 1 the base is "ad_chara_B_01_", to which pictureOf adds the frame number.
    pictureBase_ = format("ad_chara_%c_%02d_", chara == CharaType::B ? 'B' : 'A', figure);
    sprite_ = QXUI::createSprite(pictureOf(1), fromCenter(outing ? PLACE_ON_OUTING : PLACE_ON_MAIN));
    sprite_->setVisible(false);
    addChild(sprite_, Z_SPRITE, TAG_SPRITE);
}

void AdChara::startShowChara() {
    pass_ = 1;
    startAnime();
}

void AdChara::cancelCharaAction() {
    unschedule(&AdChara::setCharaAnime);
    // A cancellation may fall in the pause between passes, when only this timer is pending; left
    // alone, it would start the next pass.
    unschedule(&AdChara::startAnime);
    resetChara(false);
}

bool AdChara::isTapAdChara(Vec2 point) const {
    return QXUtil::getRectWithSprite(sprite_).contains(point);
}

void AdChara::startAnime() {
    sprite_->setVisible(true);
    frame_ = 1;
    schedule(&AdChara::setCharaAnime, SEC_AD_CHARA_ANIME_KOMA);
}

void AdChara::setCharaAnime() {
    // Picture 1 is up already when a pass starts. With 4 pictures, three ticks show 2, 3 and 4,
    // and the fourth ends the pass.
    if (++frame_ <= MAX_AD_CHARA_ANIME_KOMA)
        replaceChara(frame_);
    else
        endPass();
}

void AdChara::endPass() {
    unschedule(&AdChara::setCharaAnime);
    if (++pass_ <= MAX_AD_CHARA_ANIME_TIMES) {
        resetChara(!AD_CHARA_ANIME_HIDE_EACH);
        scheduleOnce(&AdChara::startAnime, SECONDS_BETWEEN_PASSES);
        return;
    }
    // Back to picture 1 and hidden before the listener hears of it.
    resetChara(false);
    if (endShowListener_)
        endShowListener_(this);
}

void AdChara::resetChara(bool visible) {
    sprite_->setVisible(visible);
    replaceChara(1);
}

void AdChara::replaceChara(int frame) {
    QXUtil::replaceSprite(sprite_, pictureOf(frame));
}

std::string AdChara::pictureOf(int frame) const {
    return QXUtil::pictureFile(pictureBase_ + std::to_string(frame));
}
