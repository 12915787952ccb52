/*
 * Keeps the pages, the label and the voice in step: one `setPage` call records the page, shows its
 * text and plays its voice.
 */
#include "story/Narration.h"

#include "core/ParamLoader.h"
#include "engine/text/Label.h"

using namespace engine;

Narration::Narration(std::vector<std::string> pages, VoicePlayer voice, Label* label)
    : pages_(std::move(pages)), voice_(std::move(voice)), label_(label) {}

void Narration::setPage(int page) {
    page_ = page;
    label_->setText(ParamLoader::entryOf(pages_, page));
    voice_.playVoice(page);
}
