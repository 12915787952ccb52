#pragma once

#include "config/Types.h"
#include "framework/Creatable.h"
#include "story/TaleLayer.h"

/// One ending: its pages, then its picture, which a touch leaves. Unless it is a replay, it is recorded and the heroine
/// is sent back to her first stage before the first page can be read.
class EndingLayer final : public TaleLayer, public Creatable<EndingLayer> {
public:
    /// Endings count from 1. The one after the heroine's last is the final, or real, ending.
    void init(CharaType chara, int ending, bool fromGallery);
    bool onTouchBegan(const engine::Touch& touch) override;

    /// A button for the store, between the two others.
    void showStoreButton();
    void hideStoreButton();

private:
    bool isRealEnding() const;
    void initImage();
    void initText();
    engine::Vec2 buttonsCenter() const;
    std::string getVoiceFile(int page) const;
    void startBGM() const;
    void updateDB() const;
    void recordFirstClear() const;

    void finishTale() override;
    void startFadeImage();
    void checkTransScne();
    void showLeadClearPop();
    void transMainScene() const;

    CharaType chara_ = CharaType::A;
    int ending_ = 1;
    bool fromGallery_ = false;
    /// From a while after the fade until the first touch, so that the screen is left once.
    bool mayTouch_ = false;
    engine::Sprite* background_ = nullptr;
    engine::Button* storeButton_ = nullptr;
};
