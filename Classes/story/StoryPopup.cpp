/*
 * Tells a stage's episode and, on its last page, swaps the next button for one to the list and one
 * to close. `initPopup` creates all the buttons before it shows page 1, because `setPage` sets the
 * visibility of each. In the first story the next button stays, and pressing it on the last page
 * closes the popup.
 */
#include "story/StoryPopup.h"

#include "config/Events.h"
#include "core/GameDM.h"
#include "core/ParamLoader.h"
#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "framework/QXUI.h"

using namespace engine;

namespace {

constexpr int Z_CLOSE = 1;

std::string getVoiceFile(CharaType chara, int stage, int page) {
    // Stage 2, page 3 ends in "_0203.mp3".
    return format("voice_stage_%s_%02d%02d.mp3", letterOf(chara), stage, page);
}

}

void StoryPopup::initPopup(CharaType chara, int stage) {
    firstStory_ = !gdm()->isInitPlay(GameDM::InitPlay::FirstStory);
    initTale(ParamLoader::getStoryTextList(chara, stage),
             {VoicePlayer::Kind::Story, std::bind_front(getVoiceFile, chara, stage)});
    initMenu();
    setPage(1);
}

void StoryPopup::initMenu() {
    // Shares its corner with the next button, so `setPage` must show only one of them at a time.
    listButton_ = addCornerButton(text(Text::ToList));
    onTap(listButton_, [this] { listButtonTouched(); });
    closeButton_ = addCloseButton(Z_CLOSE);
    onTap(closeButton_, [this] { finishTale(); });
}

void StoryPopup::setPage(int page) {
    TalePopup::setPage(page);
    const bool offersWaysOut = narration().isLastPage() && !firstStory_;
    nextButton()->setVisible(!offersWaysOut);
    listButton_->setVisible(offersWaysOut);
    closeButton_->setVisible(offersWaysOut);
}

void StoryPopup::finishTale() {
    narration().clearVoiceChache();
    startClosePopup();
}

/// The close listener is not told: the list takes over the way back into the game.
void StoryPopup::listButtonTouched() {
    narration().clearVoiceChache();
    events().post(CUSTOM_EVENT_POP_LIST_OPEN, true);
    removeFromParent();
}
