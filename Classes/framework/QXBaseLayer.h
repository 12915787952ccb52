#pragma once

#include "engine/scene/Layer.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Sprite;
}
class QXBasePopup;

/// The base of every screen: touches, backgrounds and the opening of popups.
class QXBaseLayer : public engine::Layer {
public:
    /// True starts sending touches to the handlers below, and swallows those that `onTouchBegan` takes. False does
    /// nothing.
    void setTouchEnabled(bool enabled);
    virtual bool onTouchBegan(const engine::Touch&) { return true; }
    virtual void onTouchMoved(const engine::Touch&) {}
    virtual void onTouchEnded(const engine::Touch&) {}
    virtual void onTouchCancelled(const engine::Touch&) {}
    /// Makes the Back key ask before quitting while this screen runs.
    void setAndroidkeyControll();

    /// Adds a child that its class's `create()` makes.
    template <class T>
    T* add(int z = 0, int tag = engine::NO_TAG) {
        T* child = T::create();
        addChild(child, z, tag);
        return child;
    }
    /// Adds a picture at the centre of the screen.
    engine::Sprite* setBackLayer(const std::string& file, int tag, int z, bool fromSpriteFrame = false);
    /// Adds a centred band of colour, as wide as the screen or as its safe middle.
    void setBackLayerColor(engine::Color4B color, bool fullWidth, int tag, int z);
    /// Adds the picture that fills the margins of tall screens, if the build has one.
    void setBackdrop(int tag, int z);
    void setBaseBackground();

    /// Adds the popup and starts its entrance. `onClose` runs when it has shrunk away, just before it is removed.
    void openPopup(QXBasePopup* popup, int z, int tag = engine::NO_TAG, std::function<void()> onClose = {});
    void setButtonEnabled(int tag, bool enabled);

    static void loadAtlas(const std::string& file);
    static void removeAtlas(const std::string& file);
};
