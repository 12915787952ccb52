#pragma once

#include "framework/VoicePlayer.h"

#include <string>
#include <vector>

namespace engine {
class Label;
}

/// Tells a text page by page: in a label, and aloud where the build has voices. Pages count from 1.
class Narration final {
public:
    /// There is one page at least. Nothing shows before the first `setPage`.
    Narration(std::vector<std::string> pages, VoicePlayer voice, engine::Label* label);

    void setPage(int page);
    int getPage() const { return page_; }
    bool isLastPage() const { return page_ >= getPageCount(); }
    void clearVoiceChache() const { voice_.clearVoiceChache(getPageCount()); }

private:
    int getPageCount() const { return static_cast<int>(pages_.size()); }

    std::vector<std::string> pages_;
    VoicePlayer voice_;
    engine::Label* label_;
    int page_ = 0;
};
