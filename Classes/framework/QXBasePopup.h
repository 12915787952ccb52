#pragma once

#include "engine/scene/Layer.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Sprite;
}

/// The base of every popup: a shade over the screen, a frame that holds the content, and the ways in and out.
///
/// A subclass calls `initModal` and fills the frame. Its opener adds it and calls `startShowPopup`, usually through
/// `QXBaseLayer::openPopup`. After a close the popup removes itself.
class QXBasePopup : public engine::Layer {
public:
    enum class ModalType { Modeless, Modal };
    enum class ShowType { PopIn, DropFromTop };
    using CloseListener = std::function<void(engine::Ref* popup)>;

    static constexpr const char* FRAME_SMALL = "popup_s.png";
    static constexpr const char* FRAME_MEDIUM = "popup_m.png";
    static constexpr const char* FRAME_LARGE = "popup_l.png";
    static constexpr int TAG_CLOSE_BUTTON = 302;

    using Layer::init;
    /// A modal popup takes every touch that its own buttons leave, from now until it is removed.
    void init(ModalType type);
    /// The usual beginning: modal, over the usual shade, with this picture file as its frame.
    void initModal(const std::string& picture, ShowType type = ShowType::PopIn);

    /// One of these two comes before `setPopup`.
    void setBackLayerColor(engine::Color4B color);
    void setBackLayerImage(const std::string& file);
    void setPopup(const std::string& file, bool fromSpriteFrame, ShowType type);

    /// The frame; null before `setPopup`.
    engine::Sprite* getPopup() const { return frame_; }
    engine::Size frameSize() const;
    float frameCenterX() const { return frameSize().width / 2; }
    template <class T>
    T* addToFrame(T* node, int z = 0, int tag = engine::NO_TAG) {
        addNodeToFrame(node, z, tag);
        return node;
    }

    /// Adds the cross in the frame's top-right corner, which plays the button sound and starts the close. `onTap`
    /// gives it another job.
    engine::Button* addCloseButton(int z, int tag = engine::NO_TAG);
    /// Adds a silent close button of other pictures.
    void setCloseButton(engine::Vec2 position, const std::string& normal, const std::string& pressed);
    engine::Button* getCloseButton() const;
    /// After the delay, lets a button of the frame drop into the top-right corner.
    void showCloseButtonAction(float delay, bool defaultTag, int tag);

    void startShowPopup();
    void startShowPopCenter();
    void startShowPopTop();
    /// Shows the popup at once, without `endShowPopup`.
    void showPopup();
    void hidePopup();
    virtual void endShowPopup() {}

    /// The listener is told while the popup is hidden and still has its parent. It must not remove the popup.
    void addCloseEventListener(CloseListener listener) { closeListener_ = std::move(listener); }
    void setCloseSound(std::string file) { closeSound_ = std::move(file); }
    /// Shrinks the frame, tells the listener and leaves.
    void startClosePopup();
    /// Tells the listener and leaves, at once.
    void closePopup();
    /// Leaves at once, and tells nobody.
    virtual void endClosePopup();

    virtual ModalType getModalType() const { return modalType_; }
    virtual void setModalType(ModalType type) { modalType_ = type; }
    virtual ShowType getShowType() const { return showType_; }
    virtual void setShowType(ShowType type) { showType_ = type; }

protected:
    /// Makes a sprite of the subclass's own the frame, hidden where it stands.
    void setFrame(engine::Sprite* frame, int z);
    /// Shrinks the frame as a close does, and then calls `then` instead of closing.
    void shrinkFrame(std::function<void()> then);

private:
    void setBackLayer(engine::Node* layer);
    void addNodeToFrame(engine::Node* node, int z, int tag);
    void setShown(bool shown);
    void enterWith(const engine::Action& entrance);
    void hideAndTellListener();
    void endClosePopupPre();

    ModalType modalType_ = ModalType::Modeless;
    ShowType showType_ = ShowType::PopIn;
    std::string closeSound_;
    CloseListener closeListener_;
    engine::Node* backLayer_ = nullptr;
    engine::Sprite* frame_ = nullptr;
};
