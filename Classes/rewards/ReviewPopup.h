#pragma once

#include "config/Types.h"
#include "framework/Creatable.h"
#include "framework/QXBasePopup.h"

/// The info character asks for a review in the store. A player who agrees is never asked again.
class ReviewPopup final : public QXBasePopup, public Creatable<ReviewPopup> {
public:
    using AnswerListener = std::function<void(engine::Ref* popup, bool reviewed)>;

    bool init() override;
    /// Builds the popup.
    void setChara(CharaType chara);
    /// The listener is told once, as the popup starts to close.
    void addCloseReviewEventListener(AnswerListener listener) { answerListener_ = std::move(listener); }

    static void setDBNeverShow();
    /// Opens the game's store page, if it has one.
    static void sendStore();

private:
    void initPopup();
    void initMenu();
    void initContents();
    void answer(bool reviewed);

    CharaType chara_ = CharaType::A;
    AnswerListener answerListener_;
    bool answered_ = false;
};
