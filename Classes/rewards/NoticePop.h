#pragma once

#include "framework/QXBasePopup.h"

/// Good news in a popup: a message, a fanfare, and a close button that flies in a moment later.
class NoticePop : public QXBasePopup {
public:
    void endShowPopup() override;

protected:
    void initNotice(const std::string& message);

private:
    static void playSE();
};
