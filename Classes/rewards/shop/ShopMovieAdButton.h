#pragma once

#include "framework/Creatable.h"
#include "rewards/ads/WaitingMovieButton.h"

/// The shop's video row: a button, and beside it the offer or the time until the next one.
class ShopMovieAdButton final : public WaitingMovieButton, public Creatable<ShopMovieAdButton> {
public:
    ShopMovieAdButton();

    bool init() override;
    void setMovieButtonEnabled(bool available) override;
    /// True restores the stored availability.
    void setMenuEnabledFromWithOut(bool enabled);
    /// Also dismisses the shop.
    void movieStarted() override;
    /// Tells the player that there is no video, and lets them try again.
    void movieEnabled();

private:
    void timerCountCallback(int secondsLeft) override;
    void movieButtonTapped();
    void showWait(int seconds);
};
