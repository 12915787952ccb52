/*
 * Turns the description of a speech into two nodes in the popup's frame: the character in his
 * popup form, and a balloon that carries the text and perhaps a picture. The two are placed
 * separately, so moving one leaves the other where it is.
 */
#include "rewards/InfoSpeech.h"

#include "config/Layout.h"
#include "framework/QXBasePopup.h"
#include "framework/QXUI.h"
#include "framework/QXUtil.h"
#include "rewards/InfoChara.h"

using namespace engine;

namespace {

constexpr int Z_SPEECH = 10;
// Below Z_TEXT, so that the jumping picture never covers the words.
constexpr int Z_PICTURE = 1;
constexpr int Z_TEXT = 10;
constexpr Vec2 CHARA_POSITION{W_INFO_POP_CHARA, 495};
constexpr Vec2 BALLOON_POSITION{400, 480};
/// Clears the balloon's tail.
constexpr Vec2 TEXT_OFFSET{10, 0};
constexpr float TEXT_HEIGHT = 230;
constexpr float PICTURE_Y = 70;
constexpr float JUMP_HEIGHT = 10;

InfoChara* createChara(const InfoSpeech& speech) {
    auto* chara = InfoChara::create();
    // The popup form has one pose, which is why the calls below use character 0. The last argument
    // has no effect in that form.
    chara->init(speech.chara, speech.look, true, false);
    chara->setCharaPos(CHARA_POSITION, 0);
    chara->starCharaAnime();
    return chara;
}

Sprite* createBalloon(const InfoSpeech& speech) {
    Sprite* balloon = QXUI::createSprite("menu_fukidashi.png", BALLOON_POSITION);
    // Children are placed in the balloon's own coordinates. In a balloon of 400 by 260 the centre
    // is {200, 130}, and the label goes to {210, 130}.
    const Vec2 center = balloon->getContentSize().center();
    const LabelStyle style{.size = speech.fontSize,
                           .color = COLOR_FUKIDASHI_TEXT,
                           .box = {speech.textWidth, TEXT_HEIGHT},
                           .align = TextHAlignment::Left,
                           .verticalAlign = TextVAlignment::Top};
    balloon->addChild(QXUI::createLabel(speech.text, center + TEXT_OFFSET, style), Z_TEXT);
    if (!speech.picture.empty()) {
        Sprite* picture = QXUI::createSprite(speech.picture, {center.x, PICTURE_Y});
        balloon->addChild(picture, Z_PICTURE);
        QXUtil::jumpInPlace(picture, JUMP_HEIGHT);
    }
    return balloon;
}

}

void InfoSpeech::addTo(QXBasePopup& popup) const {
    popup.addToFrame(createChara(*this), Z_SPEECH);
    popup.addToFrame(createBalloon(*this), Z_SPEECH);
}
