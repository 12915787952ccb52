#pragma once

#include "config/Types.h"

#include <string>

class QXBasePopup;

/// The info character standing beside a speech balloon, in the upper half of a medium popup:
/// `InfoSpeech{.text = "Hello"}.addTo(*this)`.
struct InfoSpeech {
    static constexpr float WIDE_TEXT = 350;
    static constexpr float NARROW_TEXT = 340;

    CharaType chara = CharaType::A;
    /// Which of his looks, from 1.
    int look = 1;
    std::string text{};
    float fontSize = 30;
    float textWidth = WIDE_TEXT;
    /// Jumps in place under the text, unless it is empty.
    std::string picture{};

    void addTo(QXBasePopup& popup) const;
};
