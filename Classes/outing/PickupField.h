#pragma once

#include "config/Types.h"
#include "framework/QXBaseLayer.h"

#include <vector>

class SubChara;

/// The staggered grid of pickups that the outing and the bonus stage share. Subclasses say when they come back.
class PickupField : public QXBaseLayer {
public:
    /// Builds the field with the stage's pictures.
    virtual void setChara(int stage) = 0;

    /// Takes the pickup under the finger, if there is one. Says whether the field is taking touches.
    virtual bool touchBegan(engine::Vec2 point);
    void touchMoved(engine::Vec2 point) { touchBegan(point); }
    /// Ends every flight at once, so that what the player has taken is counted before the screen goes.
    void finishFlights();

protected:
    /// All pickups start hidden.
    void initChara(int stage, SubLayerType type);
    /// Shows up to `count` more pickups, chosen at random.
    void setRandomVisible(int count);
    int getShownCount() const;
    const std::vector<SubChara*>& getCharas() const { return charas_; }
    /// A pickup has just been taken.
    virtual void deleteChara() = 0;

private:
    /// The staggered grid, row by row from the top.
    void initCharaPosition(SubLayerType type);
    void checkTapAndHide(engine::Vec2 point);

    std::vector<engine::Vec2> positions_;
    std::vector<SubChara*> charas_;
};
