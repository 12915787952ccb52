#pragma once

#include "config/Types.h"
#include "framework/QXBasePopup.h"

#include <functional>
#include <initializer_list>

class InfoCounter;

/// The base of the info character's two prompts: his speech, a countdown until he leaves, and an answer.
class InfoOfferPop : public QXBasePopup {
public:
    using AnswerListener = std::function<void(engine::Ref* popup, bool accepted)>;

    /// The listener is told once, as the popup starts to close; a forced close tells nobody.
    void setAnswerListener(AnswerListener listener) { answerListener_ = std::move(listener); }
    /// Leaves at once, as when his time is up.
    void forceClosePopup();
    /// Closes at once each of these prompts that the parent holds.
    static void forceCloseChildren(const engine::Node& parent, std::initializer_list<int> tags);
    void showCount(int seconds);

protected:
    /// Starts the frame, and follows his countdown.
    void initOffer();
    void addCounter(int tag);
    /// Closes with the answer.
    void answer(bool accepted);

private:
    AnswerListener answerListener_;
    InfoCounter* counter_ = nullptr;
    bool answered_ = false;
};
