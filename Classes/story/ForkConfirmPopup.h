#pragma once

#include "config/Types.h"
#include "framework/Creatable.h"
#include "framework/QXBasePopup.h"

/// Asks whether the player stands by an answer, or would read the branch story again. Nothing is stored before that.
class ForkConfirmPopup final : public QXBasePopup, public Creatable<ForkConfirmPopup> {
public:
    /// Answers count from 1.
    void initPopup(CharaType chara, int answer);

private:
    void initText();
    void initMenu();
    void storyButtonTouched();
    void startEvolusion();

    CharaType chara_ = CharaType::A;
    int answer_ = 1;
};
