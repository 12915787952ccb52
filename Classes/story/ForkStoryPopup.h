#pragma once

#include "config/Types.h"
#include "framework/Creatable.h"
#include "story/TalePopup.h"

/// The story before the branch. After its last page it hands over to the question.
class ForkStoryPopup final : public TalePopup, public Creatable<ForkStoryPopup> {
public:
    void initPopup(CharaType chara);

private:
    void finishTale() override;
};
