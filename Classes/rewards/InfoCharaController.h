#pragma once

#include "framework/Creatable.h"
#include "rewards/VisitorController.h"

#include <cstddef>
#include <vector>

class InfoChara;

/// Sends the info character in when his cooldown is over, lets him stand for a while, and opens his offer at a tap.
/// His timer starts on the main screen only, so register the screen with the cooldown manager before `init`.
class InfoCharaController final : public VisitorController, public Creatable<InfoCharaController> {
public:
    using InfoType = Place;

    void init(InfoType type);

    bool touchBegan(engine::Vec2 point) override;
    void requestAction() override;
    void cancelShowChara() override;

    /// Asks the screen for the popup about a video or about sharing, which stays until his time is up.
    void checkShowPopup();
    // Where that request puts his look, from 1, and his type.
    static constexpr std::size_t POPUP_LOOK = 0;
    static constexpr std::size_t POPUP_TYPE = 1;
    // The player has accepted that popup, or declined it.
    void goActionAnnounce() { dismiss(true); }
    void closePopupAnnounce() { dismiss(false); }

    /// The look, from 0, that a draw between 0 and 1 stands for.
    static int getIndexOfDraw(float draw);

private:
    enum class State { Waiting, Due, WalkingIn, Standing, PopupOpen, WalkingOut };

    void initCharas();
    void timerEventCallback() override;
    void checkStartMoveAction();
    /// Draws the look of the next visit.
    static int getRandomIndex();
    void timerCountCallback(int secondsLeft);
    void charaStopEvent(bool arrived);
    void dismiss(bool longWait);
    void walkOut();
    InfoChara& currentChara() const { return *charas_[static_cast<std::size_t>(currentIndex_)]; }

    State state_ = State::Waiting;
    std::vector<InfoChara*> charas_;
    int currentIndex_ = 0;
};
