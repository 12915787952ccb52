#pragma once

#include "framework/QXBasePopup.h"

#include <string>

/// The base of the popups that announce a reward: a message, a happy sound, and a close button that flies in.
class NoticePop : public QXBasePopup {
public:
    void endShowPopup() override;

protected:
    /// Builds the whole popup.
    void initNotice(const std::string& message);
    /// Two paragraphs: thanks for watching a video, then what it has brought.
    static std::string withVideoThanks(const std::string& reward);

private:
    void initPopup();
    /// The close button, which comes in once the popup is shown.
    void initMenu();
    void initContents(const std::string& message);
    static void playSE();
};
