/*
 * Adds an animated character and a bobbing balloon, each only if its switch is on. A tap on the
 * balloon goes to the listener, whereas the owner has to ask `isCharaTap` about the character.
 */
#include "core/TitleChara.h"

#include "config/Layout.h"
#include "config/Switches.h"
#include "engine/Services.h"
#include "framework/QXUI.h"

using namespace engine;

namespace {
constexpr int TAG_CHARACTER = 0;
constexpr int TAG_BALLOON = 10;
constexpr int Z_CONTENT = 10;

constexpr int FRAME_COUNT = 3;
constexpr float FRAME_SECONDS = 0.4F;
constexpr Vec2 BOB{0, 15};
constexpr float BOB_SECONDS = 0.2F;
}

bool TitleChara::init() {
    if (TITLE_CHARA_VISIBLE)
        addCharacter();
    if (TITLE_FUKIDASHI_VISIBLE)
        addBalloon();
    return true;
}

void TitleChara::addCharacter() {
    // The index stays empty while the character is switched off, and `isCharaTap` then answers no.
    index_ = setChara(this, "info_chara_A_01_", FRAME_COUNT, FRAME_SECONDS,
                      {.position = fromCenter({TITLE_CHARA_X, TITLE_CHARA_Y}), .z = Z_CONTENT, .tag = TAG_CHARACTER});
    flipChara(TITLE_CHARA_FLIP, *index_);
    startAnime(*index_);
}

void TitleChara::addBalloon() {
    const Vec2 place = fromCenter({TITLE_FUKIDASHI_X, TITLE_FUKIDASHI_Y});
    Button* balloon = QXUI::createButtonTitleFukidashi(place);
    // Both moves have fixed targets, so the balloon cannot drift however often the 0.4 second
    // cycle repeats.
    balloon->runAction(
        act::forever(act::sequence({act::moveTo(BOB_SECONDS, place + BOB), act::moveTo(BOB_SECONDS, place)})));
    onTap(balloon, [this] {
        // Looked up at the tap, so the listener may be set after `init` or not at all.
        if (balloonListener_)
            balloonListener_();
    });
    addChild(balloon, Z_CONTENT, TAG_BALLOON);
}
