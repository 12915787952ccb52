#pragma once

#include "config/Types.h"
#include "framework/Creatable.h"
#include "framework/QXBasePopup.h"

#include <vector>

namespace engine {
class Label;
}

/// The question at the branch. An answer hands over to the confirmation; one whose endings have all been seen is
/// stamped.
class ForkQAPopup final : public QXBasePopup, public Creatable<ForkQAPopup> {
public:
    /// With two pages, the second answer leads to another question that decides between two endings.
    enum class ForkType { ThreeAnswers, TwoPages, TwoAnswers };

    /// With one answer for each of the heroine's endings.
    void initPopup(CharaType chara);
    void initPopup(CharaType chara, ForkType type);

private:
    /// One answer button.
    struct Choice {
        int page;
        /// Those that it can lead to, from 1.
        std::vector<int> endings;
    };

    static std::vector<Choice> choicesOf(ForkType type);
    void initMenu(ForkType type);
    void showStamp(engine::Button* button, const Choice& choice) const;
    void showForkContents(int page);
    void answerButtonTouched(const Choice& choice);
    void showForkConfirmPop(int answer);

    CharaType chara_ = CharaType::A;
    engine::Label* question_ = nullptr;
    /// Each with the page on which it shows.
    std::vector<std::pair<engine::Button*, int>> answerButtons_;
};
