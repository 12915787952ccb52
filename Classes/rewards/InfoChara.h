#pragma once

#include "config/Types.h"
#include "framework/Creatable.h"
#include "framework/QXBaseChara.h"

#include <functional>
#include <string>

/// The postman who brings the offer of a video. He walks across a screen, or stands in a popup as its picture.
class InfoChara final : public QXBaseChara, public Creatable<InfoChara> {
public:
    /// `arrived` is true after the walk in, and false after the walk out.
    using EndMoveListener = std::function<void(engine::Ref* chara, bool arrived)>;

    /// Looks count from 1. In a popup he is character 0: place him with `setCharaPos`, then call `starCharaAnime`.
    void init(CharaType chara, int look, bool inPopup, bool outing);
    void starCharaAnime() { startAnime(0); }

    void addEndMoveCenterEventListener(EndMoveListener listener) { endMoveListener_ = std::move(listener); }
    /// Puts him beyond the left edge, ready to walk in.
    void setPosIdol();
    void startMoveIn();
    /// Leaves to the right from wherever he is.
    void startMoveOut();
    /// Stops where he is, and tells nobody.
    void cancelMove();
    bool isTapInfoChara(engine::Vec2 point) const;

private:
    std::string pictureOf(int number) const;
    int addPose(int secondPicture, float delay, const Placement& placement);
    void walkTo(float x, float seconds, std::function<void()> atEnd);
    void stand();
    void tellEndOfMove(bool arrived);

    std::string pictureBase_;
    float line_ = 0;
    int walking_ = 0;
    int standing_ = 0;
    EndMoveListener endMoveListener_;
};
