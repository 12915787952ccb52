/*
 * Builds a modal message box from the bottom up. The titles are settled first, then the frame, the
 * buttons and the texts follow, and each step passes on the height it has reached. The popup's own
 * height comes last, because it depends on how tall the finished labels are. A tap on a button
 * reports its number to the listener and then closes the box.
 */
#include "framework/QXMsgbox.h"

#include "engine/Services.h"
#include "engine/base/Log.h"
#include "framework/QXUI.h"

using namespace engine;

namespace {
constexpr int TAG_MESSAGE = 3;
constexpr int TAG_TITLE = 5;
constexpr int Z_FRAME = 300;
constexpr int Z_BUTTONS = 1;
constexpr int Z_TEXTS = 320;

constexpr Rect FRAME_MIDDLE{20, 20, 500, 250};
constexpr float FIRST_ROW_Y = 46;
constexpr float FIRST_ROW_HEIGHT = 92;
constexpr float ROW_PITCH = 91;
constexpr float TEXT_MARGIN = 45;
constexpr float TEXT_GAP = 20;
constexpr float TEXT_WIDTH = 500;

constexpr float MESSAGE_FONT_SIZE = 26;
constexpr float TITLE_FONT_SIZE = 30;
constexpr float BUTTON_FONT_SIZE = 30;
constexpr Color3B BUTTON_TITLE_COLOR{0, 102, 255};

// The numbers in the names of the buttons' pictures.
constexpr int LOOK_LEFT = 1;
constexpr int LOOK_RIGHT = 2;
constexpr int LOOK_BOTTOM = 3;
constexpr int LOOK_ABOVE = 4;

// Counted from 1, so this is the right one of two buttons side by side.
constexpr int AGREEING_BUTTON = 2;

int countRows(QXMsgbox::Type type) {
    return type == QXMsgbox::Type::ThreeStacked ? 3 : type == QXMsgbox::Type::TwoStacked ? 2 : 1;
}
}

bool QXMsgbox::init() {
    QXBasePopup::init(ModalType::Modal);
    return true;
}

void QXMsgbox::init(Type type, const std::string& title, const std::string& message) {
    takeStandardTitles(type);
    initFrame();
    initTexts(title, message, initButtons(type));
}

// The caller's choices are stored before the shorter init runs, because that one reads them and,
// for some types, replaces them.
void QXMsgbox::init(Type type, const std::string& title, const std::string& message, int highlighted,
                    const std::vector<std::string>& buttonTitles) {
    highlighted_ = highlighted;
    buttonTitles_ = buttonTitles;
    init(type, title, message);
}

// The three asking types overwrite both the titles and the highlight that the caller gave. OneOrOk
// only appends: given {"Close"}, the list becomes {"Close", "OK"} and the single button, at index
// 0, shows "Close"; with no titles given it shows "OK".
void QXMsgbox::takeStandardTitles(Type type) {
    const auto ask = [this](const char* no, const char* yes) {
        buttonTitles_ = {no, yes};
        highlighted_ = AGREEING_BUTTON;
    };
    if (type == Type::NoYesJapanese)
        ask("いいえ", "はい");
    else if (type == Type::NoYes)
        ask("No", "Yes");
    else if (type == Type::CancelOk)
        ask("Cancel", "OK");
    else if (type == Type::OneOrOk)
        buttonTitles_.emplace_back("OK");
}

void QXMsgbox::initFrame() {
    setBackLayerColor(COLOR_POPUP_SHADE);
    auto* frame = make<NineSliceSprite>("pop_JQMsgbox001.png", FRAME_MIDDLE, PictureSource::Atlas);
    frame->setPosition(fromCenter());
    setFrame(frame, Z_FRAME);
}

float QXMsgbox::initButtons(Type type) {
    // Relies on the order of the enum: the types up to TwoSideBySide put two buttons in one row,
    // and the later ones stack one to three. A new type has to be inserted on the right side of
    // this border.
    if (type <= Type::TwoSideBySide) {
        const float quarter = frameSize().width / 4;
        addButton(0, {frameCenterX() - quarter, FIRST_ROW_Y}, LOOK_LEFT);
        addButton(1, {frameCenterX() + quarter, FIRST_ROW_Y}, LOOK_RIGHT);
        return FIRST_ROW_HEIGHT;
    }
    const int rows = countRows(type);
    for (int row = 0; row < rows; ++row)
        addButton(row, {frameCenterX(), FIRST_ROW_Y + ROW_PITCH * row}, row == 0 ? LOOK_BOTTOM : LOOK_ABOVE);
    // Three rows stand at y 46, 137 and 228 and take up 92 + 91 * 2 = 274.
    return FIRST_ROW_HEIGHT + ROW_PITCH * (rows - 1);
}

void QXMsgbox::addButton(int index, Vec2 position, int look) {
    // The index counts from 0 for the list and the tag; the number counts from 1 for the highlight
    // and the listener. A highlight of 0 therefore matches no button.
    const int number = index + 1;
    const std::string pressed = format("btn_JQMsgbox%03d02.png", look);
    // An index past the end of the list takes the fallback instead of reading beyond the vector.
    const QXUI::ButtonTitle title{index < std::ssize(buttonTitles_) ? buttonTitles_[index] : "",
                                  number == highlighted_ ? "Helvetica Bold" : "Helvetica", BUTTON_FONT_SIZE,
                                  BUTTON_TITLE_COLOR};
    Button* button =
        QXUI::createButtonPlistWithText(position, {format("btn_JQMsgbox%03d01.png", look), pressed, pressed}, title);
    onTap(button, [this, number] { buttonTaped(number); });
    addToFrame(button, Z_BUTTONS, index);
}

void QXMsgbox::initTexts(const std::string& title, const std::string& message, float bottom) {
    const float messageTop = addText(message, MESSAGE_FONT_SIZE, bottom + TEXT_MARGIN, TAG_MESSAGE);
    const float titleTop = addText(title, TITLE_FONT_SIZE, messageTop + TEXT_GAP, TAG_TITLE);
    getPopup()->setContentSize({frameSize().width, titleTop + TEXT_MARGIN});
}

// Empty words add no label and take no height, but the caller's margins still count: above one row
// of buttons, an empty message leaves the title at 92 + 45 + 20 = 157.
float QXMsgbox::addText(const std::string& words, float fontSize, float bottom, int tag) {
    if (words.empty())
        return bottom;
    // With the anchor at the bottom, the position is the label's lower edge, so its top is simply
    // that plus the measured height.
    const LabelStyle style{.size = fontSize, .anchor = anchor::BOTTOM, .box = {TEXT_WIDTH, 0}};
    const Label* label = addToFrame(QXUI::createLabel(words, {frameCenterX(), bottom}, style), Z_TEXTS, tag);
    return bottom + label->getContentSize().height;
}

// The listener is told before the box closes, and gets the box itself along with the number.
void QXMsgbox::buttonTaped(int number) {
    if (listener_)
        listener_(this, number);
    closePopup();
}
