/*
 * Fills the offer popup with a share button, a close button, the speech and the countdown. init()
 * must come first, as it makes the frame that the longer init fills. Both buttons end in answer(),
 * with true for sharing and false for closing, so the first tap decides.
 */
#include "rewards/InfoSnsPop.h"

#include "config/Switches.h"
#include "core/Languages.h"
#include "core/ParamLoader.h"
#include "framework/QXUI.h"
#include "main/ParticleController.h"
#include "rewards/InfoSpeech.h"

using namespace engine;

namespace {
constexpr int TAG_SHARE = 3;
constexpr int TAG_CLOSE = 4;
constexpr int TAG_COUNTER = 5;
constexpr int Z_SHARE = 1;
constexpr int Z_CLOSE = 30;
constexpr float SHARE_Y = 130;

// Needs both the language and the switch: Simplified Chinese with the switch off still gets the
// Twitter button.
bool postsToWeibo() {
    return getLocaLizedLanguageWithDB() == Language::SimplifiedChinese && WEIBO_ZHS_ENABLED == 1;
}
}

bool InfoSnsPop::init() {
    initOffer();
    return true;
}

void InfoSnsPop::init(CharaType chara, int look, int /*stage*/) {
    initMenu();
    InfoSpeech{.chara = chara, .look = look, .text = text(Text::ShareRequest)}.addTo(*this);
    addCounter(TAG_COUNTER);
}

void InfoSnsPop::initMenu() {
    onTap(addCloseButton(Z_CLOSE, TAG_CLOSE), [this] { answer(false); });
    const Vec2 position{frameCenterX(), SHARE_Y};
    Button* share = postsToWeibo() ? QXUI::createButtonWeiboL(position) : QXUI::createButtonTwitterL(position);
    onTapWithSparks(addToFrame(share, Z_SHARE, TAG_SHARE), [this] { answer(true); });
}
