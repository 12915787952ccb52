#pragma once

#include "config/Types.h"
#include "framework/Creatable.h"
#include "framework/QXBasePopup.h"

/// After an ending, the info character invites the player to raise the heroine again for those that are left.
class LeadClearPopup final : public QXBasePopup, public Creatable<LeadClearPopup> {
public:
    void setChara(CharaType chara);
};
