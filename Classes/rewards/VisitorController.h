#pragma once

#include "config/Types.h"
#include "engine/scene/Layer.h"

class QXTimeRecovery;

/// What the info character's and the ad character's controllers share: the screen's permission to come and to be
/// tapped, and the timer that they wait on.
class VisitorController : public engine::Layer {
public:
    /// The screen that is visited.
    enum class Place { MainA = 1, MainB, Outing };

    static constexpr Place mainScreenOf(CharaType chara) { return chara == CharaType::B ? Place::MainB : Place::MainA; }

    void setCharaTapEnabled(bool enabled) { tapEnabled_ = enabled; }
    /// Whether the visitor may come. One that is under way carries on.
    void setActionEnabled(bool enabled);
    /// Both of the above, as a screen starts or stops its game.
    void setEnabled(bool enabled);

    /// Says whether the touch hit the visitor.
    virtual bool touchBegan(engine::Vec2 point) = 0;
    /// Lets a visitor who is overdue come, if a video is ready.
    virtual void requestAction() = 0;
    /// Ends the visit, if there is one.
    virtual void cancelShowChara() = 0;

protected:
    /// `firstInOuting` is 1 when the outing's visitor is heroine A's.
    void initVisitor(Place place, int firstInOuting, int timerNumber);
    virtual void timerEventCallback() = 0;

    bool isOuting() const { return place_ == Place::Outing; }
    /// Whose voice the visitor has.
    CharaType getCharaType() const { return charaType_; }
    /// Whose pictures the visitor has.
    CharaType getPictureType() const { return place_ == Place::MainB ? CharaType::B : CharaType::A; }
    bool isActionEnabled() const { return actionEnabled_; }
    bool isTapEnabled() const { return tapEnabled_; }
    /// Nobody visits a stopped game, or a player who is still being taught.
    bool mayCome() const;
    static bool isVideoReady();

    QXTimeRecovery& timer() const { return *timer_; }
    /// The timer's next event comes that many seconds from now.
    void startWait(int seconds, bool checkNow = false);

private:
    Place place_ = Place::MainA;
    CharaType charaType_ = CharaType::A;
    bool actionEnabled_ = false;
    bool tapEnabled_ = false;
    engine::Handle<QXTimeRecovery> timer_;
};
