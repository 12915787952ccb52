#pragma once

#include "framework/Creatable.h"
#include "framework/QXBasePopup.h"

#include <vector>

/// A modal message with one to three buttons, as tall as its texts need. Any button closes it at once.
class QXMsgbox final : public QXBasePopup, public Creatable<QXMsgbox> {
public:
    /// The first three bring their own button titles. Stacked buttons count from the bottom.
    enum class Type { NoYesJapanese, NoYes, CancelOk, TwoSideBySide, TwoStacked, ThreeStacked, One, OneOrOk };
    /// Buttons count from 1.
    using Listener = std::function<void(engine::Ref* box, int button)>;

    bool init() override;
    void init(Type type, const std::string& title, const std::string& message);
    /// `highlighted` is the button whose title is bold, or 0.
    void init(Type type, const std::string& title, const std::string& message, int highlighted,
              const std::vector<std::string>& buttonTitles);
    void addTouchEventListener(Listener listener) { listener_ = std::move(listener); }

private:
    void takeStandardTitles(Type type);
    void initFrame();
    /// Gives the height that the buttons take up.
    float initButtons(Type type);
    void addButton(int index, engine::Vec2 position, int look);
    void initTexts(const std::string& title, const std::string& message, float bottom);
    /// Gives the label's top.
    float addText(const std::string& words, float fontSize, float bottom, int tag);
    void buttonTaped(int number);

    std::vector<std::string> buttonTitles_;
    int highlighted_ = 0;
    Listener listener_;
};
