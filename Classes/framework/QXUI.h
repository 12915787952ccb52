#pragma once

// The factory of sprites, labels and buttons, so that each kind looks and behaves alike on every screen. It only
// makes: the caller adds the result to a parent and gives it its handler.

#include "config/Colors.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

#include <functional>
#include <string>

namespace engine {
class BitmapLabel;
}
class QXToggleButton;

/// What a release on the button does from now on: the button sound, then `action`.
void onTap(engine::Button* button, std::function<void()> action);

/// How a text in the language's font looks: `{.size = 30, .box = {490, 250}}`.
struct LabelStyle {
    float size;
    engine::Color3B color = COLOR_POPUP_TEXT;
    engine::Vec2 anchor = engine::anchor::CENTER;
    /// Lines break to fit the box. Where a side is 0 the label takes the text's own.
    engine::Size box{};
    engine::TextHAlignment align = engine::TextHAlignment::Center;
    engine::TextVAlignment verticalAlign = engine::TextVAlignment::Center;
};

namespace QXUI {

using engine::Button;
using engine::Vec2;

/// From the loaded atlases if they have the picture, otherwise from its file.
engine::Sprite* createSprite(const std::string& name, Vec2 position, Vec2 anchor = engine::anchor::CENTER);
engine::ColorLayer* createColorLayerFull(engine::Color4B color);
engine::ColorLayer* createColorLayer(engine::Color4B color, engine::Size size);

// Labels in the language's font. The outlined one is centred on its position.
engine::Label* createLabel(const std::string& text, Vec2 position, const LabelStyle& style);
engine::Label* createLabelOutline(const std::string& text, Vec2 position, float fontSize, engine::Color4B textColor,
                                  engine::Color4B outlineColor, int outlineSize);

// Labels in any font: the file of that name if there is one, otherwise the system's font.
engine::Label* createLabel(const std::string& text, Vec2 position, float fontSize, const std::string& fontName,
                           engine::Color3B color, Vec2 anchor, engine::Size dimensions, engine::TextHAlignment align,
                           engine::TextVAlignment verticalAlign);
engine::Label* createLabelOutline(const std::string& text, Vec2 position, float fontSize, const std::string& fontName,
                                  engine::Color4B textColor, engine::Color4B outlineColor, int outlineSize, Vec2 anchor,
                                  engine::Size dimensions, engine::TextHAlignment align,
                                  engine::TextVAlignment verticalAlign);

// Numbers drawn from pictures.
enum class Digits { Slot, SlotB, Win, Lose };
engine::BitmapLabel* createLabelNumber(const std::string& text, Vec2 position, Vec2 anchor = engine::anchor::CENTER);
engine::BitmapLabel* createLabelDigits(const std::string& text, Vec2 position, Digits digits,
                                       Vec2 anchor = engine::anchor::CENTER);

/// An empty font name is the system's default font.
struct ButtonTitle {
    std::string text;
    std::string fontName;
    float size;
    engine::Color3B color;
};

// What the named buttons are built from. "WQ" buttons shrink while they are pressed. "Plist" ones take their pictures
// from the atlases and "Local" ones from files, whatever source `pictures` names.
Button* createButton(Vec2 position, const engine::ButtonPictures& pictures);
Button* createButtonWQ(Vec2 position, const engine::ButtonPictures& pictures);
Button* createButtonPlist(Vec2 position, engine::ButtonPictures pictures);
Button* createButtonLocal(Vec2 position, engine::ButtonPictures pictures);
Button* createButtonWithText(Vec2 position, const engine::ButtonPictures& pictures, const ButtonTitle& title);
Button* createButtonPlistWithText(Vec2 position, const engine::ButtonPictures& pictures, const ButtonTitle& title);
Button* createButtonPlistWithTextWQ(Vec2 position, const engine::ButtonPictures& pictures, const ButtonTitle& title);
Button* createButtonLocalWithText(Vec2 position, const engine::ButtonPictures& pictures, const ButtonTitle& title);

// Buttons with a title in the language's font.
Button* createButtonSmall(Vec2 position, const std::string& title);
Button* createButtonLarge(Vec2 position, const std::string& title);
Button* createButtonMovieSmall(Vec2 position, const std::string& title);
Button* createButtonMovieLarge(Vec2 position, const std::string& title);
Button* createButtonBuySmall(Vec2 position, const std::string& title);
Button* createButtonBuyLarge(Vec2 position, const std::string& title);
Button* createButtonAnswer(Vec2 position, const std::string& title);
Button* createButtonMenu01(Vec2 position, const std::string& title);
Button* createButtonMenu02(Vec2 position, const std::string& title);

// Buttons of popups.
/// Where a frame's close button belongs, in the frame's coordinates.
Vec2 getCloseButtonPosition(const engine::Node* frame);
Button* createButtonPopClose(const engine::Sprite* frame);
Button* createButtonPopClose(Vec2 position);
Button* createButtonClosePopup(Vec2 position, const std::string& normal, const std::string& pressed);
Button* createButtonPopLeft(Vec2 position);
Button* createButtonPopRight(Vec2 position);
Button* createButtonTalk(Vec2 position);
Button* createButtonEnd(Vec2 position);
Button* createButtonStore(Vec2 position);
Button* createButtonMovieL(Vec2 position);
Button* createButtonShareL(Vec2 position);
Button* createButtonTwitterL(Vec2 position);
Button* createButtonTwitterS(Vec2 position);
Button* createButtonWeiboL(Vec2 position);
Button* createButtonUpdateInfo(Vec2 position, int number);
QXToggleButton* createToggleButtonConfig(Vec2 position);

// Buttons of the screens.
Button* createButtonEXPL_A(Vec2 position);
Button* createButtonEXPL_B(Vec2 position);
Button* createButtonMainOut(Vec2 position);
Button* createButtonMainShop(Vec2 position);
Button* createButtonMainMenu(Vec2 position);
Button* createButtonBaloonPlus(Vec2 position);
Button* createButtonMovieAd(Vec2 position);
Button* createButtonTriggerA(Vec2 position);
Button* createButtonTriggerB(Vec2 position);
Button* createButtonOutBackMainA(Vec2 position);
Button* createButtonOutBackMainB(Vec2 position);
Button* createButtonOrvanaAppsBack(Vec2 position);
Button* createButtonLang(Vec2 position);
Button* createButtonPrivacypolicy(Vec2 position);
Button* createButtonTitleFukidashi(Vec2 position);

// Buttons of the top menu.
Button* createButtonMenuData1(Vec2 position);
Button* createButtonMenuData2(Vec2 position);
Button* createButtonMenuData3(Vec2 position);
Button* createButtonMenuHelp(Vec2 position);
Button* createButtonMenuSetting(Vec2 position);
Button* createButtonMenuApp(Vec2 position);
Button* createButtonMenuShare(Vec2 position);
Button* createButtonMenuSpecialContents(Vec2 position);
Button* createButtonMenuReview(Vec2 position);
Button* createButtonMenuTwitter(Vec2 position);
Button* createButtonMenuWeibo(Vec2 position);

// Buttons of the debug screen.
Button* createButtonDebug(Vec2 position, const std::string& title, float fontSize, const std::string& fontName,
                          engine::Color3B color);
Button* createButtonTransDebug(Vec2 position);
Button* createButtonCloseDebug(Vec2 position);
Button* createButtonDebugLong(Vec2 position, const std::string& title);

void buttonSetEnable(Button* button, bool enabled);
/// Also tints the button while it is disabled.
void buttonSetEnableManual(Button* button, bool enabled, engine::Color3B disabledColor = COLOR_BUTTON_DISABLED);

}
