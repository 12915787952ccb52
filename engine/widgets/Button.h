#pragma once

#include "engine/scene/Sprite.h"

#include <functional>
#include <string>

namespace engine {

class Label;
struct Font;

/// An empty name means that the state shows the normal picture.
struct ButtonPictures {
    std::string normal;
    std::string pressed{};
    std::string disabled{};
    PictureSource source = PictureSource::Any;
};

/// A picture that fires when a touch that began on it ends on it. Hidden, disabled or removed, it takes no touch and
/// never fires.
class Button : public Sprite {
public:
    explicit Button(const ButtonPictures& pictures);

    void setOnRelease(std::function<void()> handler) { onRelease_ = std::move(handler); }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// A dim button shows its disabled picture and still works.
    void setBright(bool bright);
    /// Shows the pressed picture without a finger.
    void setHighlighted(bool highlighted);
    /// Added to the size at which the button is drawn while a finger is on it: -0.1 shrinks it by a tenth.
    void setPressZoom(float zoom) { pressZoom_ = zoom; }

    /// The title is centred, and fades with the button.
    void setTitle(const std::string& text, const Font& font, Color3B color);
    /// Null without a title.
    Label* getTitle() const { return title_; }

private:
    bool accepts(const Touch& touch) const;
    bool beginTouch(const Touch& touch);
    void finishTouch(const Touch& touch);
    void letGo();
    void setPressed(bool pressed);
    void showState();

    Handle<SpriteFrame> normal_;
    Handle<SpriteFrame> pressedFrame_;
    Handle<SpriteFrame> disabledFrame_;
    std::function<void()> onRelease_;
    Label* title_ = nullptr;
    float pressZoom_ = 0;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool held_ = false;
    bool pressed_ = false;
};

/// A button of two picture files and a function.
class MenuItem final : public Button {
public:
    MenuItem(const std::string& normal, const std::string& selected, std::function<void()> onRelease)
        : Button({normal, selected, "", PictureSource::File}) {
        setOnRelease(std::move(onRelease));
    }
};

}
