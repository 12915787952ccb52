#pragma once

#include "config/Types.h"
#include "framework/Creatable.h"
#include "framework/QXBasePopup.h"

namespace engine {
class Label;
}

/// Offers to refill the special food, for items or for a video. One popup allows one refill.
class ExpLRecoverPop final : public QXBasePopup, public Creatable<ExpLRecoverPop> {
public:
    /// The video button starts out available whatever the flag says: only its cooldown disables it.
    void init(CharaType chara, bool videoAvailable);

    void setMovieButtonEnabled(bool enabled);
    /// Shows the seconds on the video button, while `setMovieButtonEnabled` has it disabled.
    void setWailMovieTime(int seconds);
    /// Says that no video could be had, and allows another try.
    void movieEnabled();
    void forceClosePopup() { endClosePopup(); }

private:
    void initMenu();
    void initMovieButton();
    void initContents();

    void useItemsButtonTouched();
    void movieButtonTouched();
    /// Whether this press of the button may refill.
    bool beginRefill(const engine::Button* button);
    bool isExpLCountFull() const;
    void showWarningExpLFull();
    static void recoverExpLItem();

    CharaType chara_ = CharaType::A;
    bool armed_ = true;
    bool videoAvailable_ = false;
    engine::Button* itemsButton_ = nullptr;
    engine::Button* movieButton_ = nullptr;
    engine::Label* waitLabel_ = nullptr;
};
