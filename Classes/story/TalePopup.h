#pragma once

#include "framework/QXBasePopup.h"
#include "story/Narration.h"

#include <optional>

/// The base of the small popups that tell a story, with a button that turns its pages.
class TalePopup : public QXBasePopup {
protected:
    /// Builds the frame, the text and the next button. The subclass then shows the first page.
    void initTale(std::vector<std::string> pages, VoicePlayer voice);
    /// Adds a button in the frame's bottom-right corner.
    engine::Button* addCornerButton(const std::string& title);

    virtual void setPage(int page) { narration_->setPage(page); }
    /// The next button was pressed on the last page.
    virtual void finishTale() = 0;

    const Narration& narration() const { return *narration_; }
    engine::Button* nextButton() const { return nextButton_; }

private:
    void nextButtonTouched();

    std::optional<Narration> narration_;
    engine::Button* nextButton_ = nullptr;
};
