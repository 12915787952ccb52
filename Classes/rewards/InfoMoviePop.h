#pragma once

#include "framework/Creatable.h"
#include "rewards/InfoOfferPop.h"

/// The info character offers a video for bonus-stage items. The watch button answers only its first tap, and plays
/// nothing: the cooldown manager's offers are the way to a video.
class InfoMoviePop final : public InfoOfferPop, public Creatable<InfoMoviePop> {
public:
    bool init() override;
    /// Builds the popup for his look, from 1.
    void init(CharaType chara, int look);
    void addCloseInfoMoviePopEventListener(AnswerListener listener) { setAnswerListener(std::move(listener)); }
    bool isWatchArmed() const { return watchArmed_; }

private:
    void initMenu();
    void watchTapped();

    bool watchArmed_ = true;
};
