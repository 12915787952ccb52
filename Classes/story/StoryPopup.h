#pragma once

#include "config/Types.h"
#include "framework/Creatable.h"
#include "story/TalePopup.h"

/// The episode of one stage. Its last page offers the character list, except in a new player's very first story.
class StoryPopup final : public TalePopup, public Creatable<StoryPopup> {
public:
    void initPopup(CharaType chara, int stage);

private:
    void initMenu();
    void setPage(int page) override;
    void finishTale() override;
    void listButtonTouched();

    bool firstStory_ = false;
    engine::Button* listButton_ = nullptr;
    engine::Button* closeButton_ = nullptr;
};
