/*
 * Leaves the waiting to the base class and adds a heroine, who is A until a caller sets another.
 */
#pragma once

#include "config/Types.h"
#include "framework/Creatable.h"
#include "rewards/ads/WaitingMovieButton.h"

/// A video button for the main screen.
class MovieAdButton final : public WaitingMovieButton, public Creatable<MovieAdButton> {
public:
    MovieAdButton();

    bool init() override;
    CharaType getChara() const { return chara_; }
    void setChara(CharaType chara) { chara_ = chara; }

private:
    CharaType chara_ = CharaType::A;
};
