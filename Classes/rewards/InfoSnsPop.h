#pragma once

#include "framework/Creatable.h"
#include "rewards/InfoOfferPop.h"

/// The info character asks the player to post about the game. Agreeing only closes the prompt: it starts no post.
class InfoSnsPop final : public InfoOfferPop, public Creatable<InfoSnsPop> {
public:
    bool init() override;
    /// Builds the popup for his look, from 1. The stage is for a post that would show it.
    void init(CharaType chara, int look, int stage);
    void addCloseInfoSnsPopEventListener(AnswerListener listener) { setAnswerListener(std::move(listener)); }

private:
    void initMenu();
};
