#pragma once

#include "framework/QXBaseLayer.h"
#include "story/Narration.h"

#include <optional>

/// The base of the opening and the endings: pages of text over a background, with a next and a back button.
class TaleLayer : public QXBaseLayer {
public:
    bool init() override;

protected:
    /// Where the text and the buttons go, in their parent's coordinates.
    struct Placement {
        engine::Node* parent;
        engine::Label* label;
        /// Midway between the two buttons.
        engine::Vec2 buttons;
    };

    /// Adds the backdrop and the background, which is named without ".png".
    engine::Sprite* initBackLayer(const std::string& background, int z);
    /// Adds the label and the buttons, and shows the first page.
    void initTale(std::vector<std::string> pages, VoicePlayer voice, const Placement& placement);

    virtual void setPage(int page);
    /// The next button was pressed on the last page.
    virtual void finishTale() = 0;

    void setBtnVisible(bool visible);
    engine::Button* nextButton() const { return nextButton_; }

private:
    void initMenu(const Placement& placement);
    void nextButtonTouched();

    std::optional<Narration> narration_;
    engine::Button* nextButton_ = nullptr;
    engine::Button* backButton_ = nullptr;
};
