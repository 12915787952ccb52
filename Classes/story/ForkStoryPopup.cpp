/*
 * Hands the heroine's branch story and its voice files to the shared tale popup, opens page 1, and
 * asks for the question once the tale is finished.
 */
#include "story/ForkStoryPopup.h"

#include "config/Events.h"
#include "core/ParamLoader.h"
#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"

using namespace engine;

namespace {

// Page 3 gives a name that ends in _03.mp3.
std::string getVoiceFile(CharaType chara, int page) {
    return format("voice_fork_%s_%02d.mp3", letterOf(chara), page);
}

}

void ForkStoryPopup::initPopup(CharaType chara) {
    initTale(ParamLoader::getForkText(chara, ForkText::Story),
             {VoicePlayer::Kind::Fork, std::bind_front(getVoiceFile, chara)});
    setPage(1);
}

void ForkStoryPopup::finishTale() {
    narration().clearVoiceChache();
    events().post(CUSTOM_EVENT_POP_FORK_QA_OPEN);
    removeFromParent();
}
