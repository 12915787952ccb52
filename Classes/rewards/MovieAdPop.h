#pragma once

#include "framework/Creatable.h"
#include "framework/QXBasePopup.h"

#include <string>

/// Asks whether the player will watch a video. The watch button takes one tap, until `movieEnabled`.
class MovieAdPop final : public QXBasePopup, public Creatable<MovieAdPop> {
public:
    bool init() override;

    bool canTap() const { return canTap_; }
    /// Says that no video is ready, and lets the player try again.
    void movieEnabled();

    void setEventName(std::string name) { eventName_ = std::move(name); }
    /// Posts the event of that name, and closes.
    void closePopEvent();

private:
    void initMenu();
    void initContents();

    bool canTap_ = true;
    std::string eventName_;
};
