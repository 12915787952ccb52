/*
 * Makes sprites, labels and buttons through short factory calls. The button factories build on
 * each other: createButton makes and places one, the Plist and Local variants fix where its
 * pictures come from, the WithText variants add a title, and the WQ variants add the shrinking
 * under a press. The named buttons further down only choose pictures, sizes and colours and hand
 * them to these. The caller adds the returned node to a parent and gives a plain button its
 * action, usually through onTap.
 */
#include "framework/QXUI.h"

#include "config/Layout.h"
#include "core/AudioEngineYH.h"
#include "core/ParamLoader.h"
#include "engine/base/Log.h"
#include "engine/text/BitmapLabel.h"
#include "framework/QXToggleButton.h"

#include <array>

using namespace engine;

// Calls seButton ahead of the action, so that it comes first even if the action closes the screen
// around the button. A button wired directly through setOnRelease goes without that call. The
// action is moved into the closure, which therefore owns it.
void onTap(Button* button, std::function<void()> action) {
    button->setOnRelease([action = std::move(action)] {
        gam()->seButton();
        action();
    });
}

namespace QXUI {

namespace {
// Negative, so that a pressed button gets smaller and not larger.
constexpr float PRESS_ZOOM = -0.1F;
constexpr float CLOSE_BUTTON_INSET = 30;
constexpr float DEBUG_FONT_SIZE = 20;
constexpr float DEBUG_LONG_FONT_SIZE = 25;

// The cell of one character, shared by all the digit pictures; a new picture has to keep to the
// same grid.
constexpr Size DIGIT_CELL{28, 44};
/// In the order of `Digits`.
constexpr std::array DIGIT_PICTURES{"slot_number.png", "slot_number_B.png", "win_number.png", "lose_number.png"};

// Gives the node back in its own type, so that a factory can make, place and return it in one
// expression. The anchor decides which point of the node lands on the position.
template <class T>
T* placed(T* node, Vec2 position, Vec2 anchor) {
    node->setPosition(position);
    node->setAnchor(anchor);
    return node;
}

// Overwrites whatever source the pictures carried. They are taken by value, so the caller's own
// set stays as it was.
ButtonPictures from(PictureSource source, ButtonPictures pictures) {
    pictures.source = source;
    return pictures;
}

Button* shrinking(Button* button) {
    button->setPressZoom(PRESS_ZOOM);
    return button;
}

// The name comes without its ending: "pb_close" becomes "pb_close.png". Only the normal picture is
// given, and the other looks keep their defaults.
Button* onePicture(Vec2 position, const std::string& name) {
    return createButtonWQ(position, from(PictureSource::Atlas, {name + ".png"}));
}

// The "_off" picture serves as both the pressed and the disabled look. "main_ui_talk" thus needs
// "main_ui_talk.png" and "main_ui_talk_off.png" in the atlas.
Button* twoState(Vec2 position, const std::string& name) {
    return createButtonWQ(position, {name + ".png", name + "_off.png", name + "_off.png", PictureSource::Atlas});
}

/// A kind of button that carries a title.
struct Plate {
    // The names are plain pointers that the plate does not own, so they have to outlive it. The
    // callers here pass literals.
    const char* normal;
    // Used for both the pressed and the disabled look.
    const char* off;
    float fontSize;
    Color3B color;
};

// Small plates share their off picture and font size, so that a caller varies only the normal
// picture and the title's colour. The large ones work the same way.
Plate small(const char* normal, Color3B color) {
    return {normal, "btn_s_off.png", SIZE_BTN_FONT_SMALL, color};
}

Plate large(const char* normal, Color3B color) {
    return {normal, "btn_l_off.png", SIZE_BTN_FONT_LARGE, color};
}

// A plate names no source, because the factory called here sets the atlas. The font name is
// fetched anew for each button.
Button* titled(Vec2 position, const std::string& title, const Plate& plate) {
    return createButtonPlistWithTextWQ(position, {plate.normal, plate.off, plate.off},
                                       {title, ParamLoader::getFontName(), plate.fontSize, plate.color});
}
}

Sprite* createSprite(const std::string& name, Vec2 position, Vec2 anchor) {
    return placed(make<Sprite>(name), position, anchor);
}

ColorLayer* createColorLayerFull(Color4B color) {
    return make<ColorLayer>(color);
}

ColorLayer* createColorLayer(Color4B color, Size size) {
    return make<ColorLayer>(color, size);
}

// Unpacks the style for the long overload. The font comes from ParamLoader; a caller that wants
// another one has to use the overload that takes a font name.
Label* createLabel(const std::string& text, Vec2 position, const LabelStyle& style) {
    return createLabel(text, position, style.size, ParamLoader::getFontName(), style.color, style.anchor, style.box,
                       style.align, style.verticalAlign);
}

// The short form for centred text: the anchor and both alignments are the centre, and the font is
// ParamLoader's.
Label* createLabelOutline(const std::string& text, Vec2 position, float fontSize, Color4B textColor,
                          Color4B outlineColor, int outlineSize) {
    return createLabelOutline(text, position, fontSize, ParamLoader::getFontName(), textColor, outlineColor,
                              outlineSize, anchor::CENTER, {}, TextHAlignment::Center, TextVAlignment::Center);
}

// The short overload and both outline variants end here, so a change reaches all of them.
Label* createLabel(const std::string& text, Vec2 position, float fontSize, const std::string& fontName, Color3B color,
                   Vec2 anchor, Size dimensions, TextHAlignment align, TextVAlignment verticalAlign) {
    auto* label = make<Label>(text, Font::named(fontName, fontSize));
    label->setDimensions(dimensions);
    label->setAlignment(align, verticalAlign);
    label->setColor(color);
    return placed(label, position, anchor);
}

Label* createLabelOutline(const std::string& text, Vec2 position, float fontSize, const std::string& fontName,
                          Color4B textColor, Color4B outlineColor, int outlineSize, Vec2 anchor, Size dimensions,
                          TextHAlignment align, TextVAlignment verticalAlign) {
    // Made in white first, since this colour parameter has no alpha. setTextColor then gives the
    // real colour together with its alpha.
    Label* label = createLabel(text, position, fontSize, fontName, WHITE, anchor, dimensions, align, verticalAlign);
    label->setTextColor(textColor);
    label->setOutline(outlineColor, static_cast<float>(outlineSize));
    return label;
}

BitmapLabel* createLabelNumber(const std::string& text, Vec2 position, Vec2 anchor) {
    return placed(make<BitmapLabel>(text, "number01.fnt"), position, anchor);
}

BitmapLabel* createLabelDigits(const std::string& text, Vec2 position, Digits digits, Vec2 anchor) {
    // The enum value is the index, so the array needs one entry for each value of Digits, in the
    // same order.
    const char* picture = DIGIT_PICTURES[static_cast<std::size_t>(digits)];
    // The picture is cut into cells of 28 by 44, and the first cell stands for '0'.
    return placed(make<BitmapLabel>(text, picture, DIGIT_CELL, U'0'), position, anchor);
}

// Every button made in this namespace passes through here. The anchor is the centre, so a position
// always means the middle of the button.
Button* createButton(Vec2 position, const ButtonPictures& pictures) {
    return placed(make<Button>(pictures), position, anchor::CENTER);
}

// Keeps the picture source that the caller set, unlike the Plist and Local variants.
Button* createButtonWQ(Vec2 position, const ButtonPictures& pictures) {
    return shrinking(createButton(position, pictures));
}

Button* createButtonPlist(Vec2 position, ButtonPictures pictures) {
    return createButton(position, from(PictureSource::Atlas, std::move(pictures)));
}

Button* createButtonLocal(Vec2 position, ButtonPictures pictures) {
    return createButton(position, from(PictureSource::File, std::move(pictures)));
}

Button* createButtonWithText(Vec2 position, const ButtonPictures& pictures, const ButtonTitle& title) {
    Button* button = createButton(position, pictures);
    // Without a text, no title is set and no font is looked up.
    if (!title.text.empty())
        button->setTitle(title.text, Font::named(title.fontName, title.size), title.color);
    return button;
}

// The source in the given pictures is overwritten, so callers such as QXMsgbox can leave it out.
Button* createButtonPlistWithText(Vec2 position, const ButtonPictures& pictures, const ButtonTitle& title) {
    return createButtonWithText(position, from(PictureSource::Atlas, pictures), title);
}

Button* createButtonPlistWithTextWQ(Vec2 position, const ButtonPictures& pictures, const ButtonTitle& title) {
    return shrinking(createButtonPlistWithText(position, pictures, title));
}

Button* createButtonLocalWithText(Vec2 position, const ButtonPictures& pictures, const ButtonTitle& title) {
    return createButtonWithText(position, from(PictureSource::File, pictures), title);
}

Button* createButtonSmall(Vec2 position, const std::string& title) {
    return titled(position, title, small("btn_s_on.png", COLOR_GENERAL_BTN_S_TEXT));
}

Button* createButtonLarge(Vec2 position, const std::string& title) {
    return titled(position, title, large("btn_l_on.png", COLOR_GENERAL_BTN_L_TEXT));
}

Button* createButtonMovieSmall(Vec2 position, const std::string& title) {
    return titled(position, title, small("btn_s_move.png", COLOR_GENERAL_BTN_MOVIE_TEXT));
}

Button* createButtonMovieLarge(Vec2 position, const std::string& title) {
    return titled(position, title, large("btn_l_move.png", COLOR_GENERAL_BTN_MOVIE_TEXT));
}

Button* createButtonBuySmall(Vec2 position, const std::string& title) {
    return titled(position, title, small("btn_s_buy.png", COLOR_GENERAL_BTN_BUY_TEXT));
}

Button* createButtonBuyLarge(Vec2 position, const std::string& title) {
    return titled(position, title, large("btn_l_buy.png", COLOR_GENERAL_BTN_BUY_TEXT));
}

// Has pictures and a font size of its own, so it fills in a plate directly instead of going
// through small or large.
Button* createButtonAnswer(Vec2 position, const std::string& title) {
    return titled(position, title, {"btn_end.png", "btn_end_off.png", FONT_SIZE_FORK_ANSWER, COLOR_FORK_BTN_TEXT});
}

Button* createButtonMenu01(Vec2 position, const std::string& title) {
    return titled(position, title, {"menu_btn_1.png", "", SIZE_BTN_FONT_LARGE, COLOR_MENU01_BTN_TEXT});
}

Button* createButtonMenu02(Vec2 position, const std::string& title) {
    return titled(position, title, {"menu_btn_2.png", "", SIZE_BTN_FONT_LARGE, COLOR_MENU02_BTN_TEXT});
}

// Counted from the frame's lower left corner: a frame of 600 by 400 gives (570, 370). The size is
// read once, so the frame needs its final size before this call; a later change does not move the
// button.
Vec2 getCloseButtonPosition(const Node* frame) {
    const Size size = frame->getContentSize();
    return {size.width - CLOSE_BUTTON_INSET, size.height - CLOSE_BUTTON_INSET};
}

// The position is in the frame's own coordinates, so the button has to become a child of that
// frame.
Button* createButtonPopClose(const Sprite* frame) {
    return createButtonPopClose(getCloseButtonPosition(frame));
}

// Names neither a disabled picture nor a source, so both keep the defaults of ButtonPictures.
Button* createButtonClosePopup(Vec2 position, const std::string& normal, const std::string& pressed) {
    return createButtonWQ(position, {normal, pressed});
}

Button* createButtonUpdateInfo(Vec2 position, int number) {
    // The number is padded to two digits: 7 gives "banner07.png" and 12 gives "banner12.png".
    return onePicture(position, format("banner%02d", number));
}

Button* createButtonPrivacypolicy(Vec2 position) {
    // This picture is loaded as a file of its own and not from the atlas. The shrinking is added
    // here because createButtonLocal leaves it out.
    return shrinking(createButtonLocal(position, {"privacypolicy.png"}));
}

QXToggleButton* createToggleButtonConfig(Vec2 position) {
    // The normal and the pressed look share a picture, so the highlight that the toggle sets while
    // it is on does not show. The third picture is the disabled look, which stands for off.
    return QXToggleButton::create(position,
                                  {"btn_onoff01.png", "btn_onoff01.png", "btn_onoff02.png", PictureSource::Atlas});
}

// clang-format off
Button* createButtonPopClose(Vec2 position)            { return onePicture(position, "pb_close"); }
// The names in this table carry no ending, as the helpers add it. Use twoState only where the
// atlas has an "_off" picture next to the normal one, and onePicture otherwise.
Button* createButtonPopLeft(Vec2 position)             { return onePicture(position, "pb_btn_left"); }
Button* createButtonPopRight(Vec2 position)            { return onePicture(position, "pb_btn_right"); }
Button* createButtonTalk(Vec2 position)                { return twoState(position, "main_ui_talk"); }
// Shares "btn_end.png" with createButtonAnswer, so a change to that picture shows in both.
Button* createButtonEnd(Vec2 position)                 { return onePicture(position, "btn_end"); }
Button* createButtonStore(Vec2 position)               { return onePicture(position, "pb_store"); }
Button* createButtonMovieL(Vec2 position)              { return onePicture(position, "pb_l_movie"); }
Button* createButtonShareL(Vec2 position)              { return onePicture(position, "pb_l_share"); }
Button* createButtonTwitterL(Vec2 position)            { return onePicture(position, "pb_l_twitter"); }
Button* createButtonTwitterS(Vec2 position)            { return onePicture(position, "pb_s_twitter"); }
Button* createButtonWeiboL(Vec2 position)              { return onePicture(position, "pb_l_weibo"); }

Button* createButtonEXPL_A(Vec2 position)              { return twoState(position, "main_ui_EXP_upA"); }
Button* createButtonEXPL_B(Vec2 position)              { return onePicture(position, "main_ui_EXP_upB"); }
Button* createButtonMainOut(Vec2 position)             { return twoState(position, "main_ui_out"); }
Button* createButtonMainShop(Vec2 position)            { return twoState(position, "main_ui_shop"); }
Button* createButtonMainMenu(Vec2 position)            { return onePicture(position, "main_ui_menu"); }
Button* createButtonBaloonPlus(Vec2 position)          { return onePicture(position, "main_ui_shopitem"); }
Button* createButtonMovieAd(Vec2 position)             { return onePicture(position, "btn_movie_trigger_A"); }
Button* createButtonTriggerA(Vec2 position)            { return onePicture(position, "btn_triggerA"); }
Button* createButtonTriggerB(Vec2 position)            { return onePicture(position, "btn_triggerB"); }
Button* createButtonOutBackMainA(Vec2 position)        { return twoState(position, "main_ui_homeA"); }
Button* createButtonOutBackMainB(Vec2 position)        { return onePicture(position, "main_ui_homeB"); }
Button* createButtonOrvanaAppsBack(Vec2 position)      { return onePicture(position, "main_ui_home"); }
Button* createButtonLang(Vec2 position)                { return twoState(position, "main_ui_menu_language"); }
Button* createButtonTitleFukidashi(Vec2 position)      { return onePicture(position, "sp_fukidashi"); }

Button* createButtonMenuData1(Vec2 position)           { return twoState(position, "main_ui_menu_data1"); }
Button* createButtonMenuData2(Vec2 position)           { return twoState(position, "main_ui_menu_data2"); }
Button* createButtonMenuData3(Vec2 position)           { return twoState(position, "main_ui_menu_data3"); }
Button* createButtonMenuHelp(Vec2 position)            { return twoState(position, "main_ui_menu_help"); }
Button* createButtonMenuSetting(Vec2 position)         { return twoState(position, "main_ui_menu_set"); }
Button* createButtonMenuApp(Vec2 position)             { return twoState(position, "main_ui_menu_app"); }
Button* createButtonMenuShare(Vec2 position)           { return twoState(position, "main_ui_menu_share"); }
Button* createButtonMenuSpecialContents(Vec2 position) { return twoState(position, "main_ui_menu_sc"); }
// Unlike the menu entries above, these three name no "_off" picture.
Button* createButtonMenuReview(Vec2 position)          { return onePicture(position, "main_ui_menu_review"); }
Button* createButtonMenuTwitter(Vec2 position)         { return onePicture(position, "main_ui_menu_tw"); }
Button* createButtonMenuWeibo(Vec2 position)           { return onePicture(position, "main_ui_menu_weibo"); }
// clang-format on

Button* createButtonDebug(Vec2 position, const std::string& title, float fontSize, const std::string& fontName,
                          Color3B color) {
    // Debug buttons take their picture from a file and not from an atlas, and they do not shrink
    // when pressed.
    return createButtonLocalWithText(position, {"btn_debug001.png"}, {title, fontName, fontSize, color});
}

Button* createButtonTransDebug(Vec2 position) {
    return createButtonDebug(position, "デバッグ", DEBUG_FONT_SIZE, "", BLACK);
}

Button* createButtonCloseDebug(Vec2 position) {
    return createButtonDebug(position, "閉じる", DEBUG_FONT_SIZE, "", BLACK);
}

Button* createButtonDebugLong(Vec2 position, const std::string& title) {
    return createButtonLocalWithText(position, {"btn_debug_long.png"}, {title, "", DEBUG_LONG_FONT_SIZE, BLACK});
}

void buttonSetEnable(Button* button, bool enabled) {
    button->setEnabled(enabled);
}

// Enabling puts the colour back to white, so the tint of an earlier disabling does not stay
// behind. The given colour is used only while the button is disabled.
void buttonSetEnableManual(Button* button, bool enabled, Color3B disabledColor) {
    buttonSetEnable(button, enabled);
    button->setColor(enabled ? WHITE : disabledColor);
}

}
