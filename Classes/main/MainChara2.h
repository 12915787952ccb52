#pragma once

#include "framework/Creatable.h"
#include "framework/VoicePlayer.h"
#include "main/HeroineBase.h"

class HeroineBody;

/// The heroine, on the main screen and on the pages of the character list. Her stage decides whether she is a walker
/// or made of parts.
class MainChara2 final : public HeroineBase, public Creatable<MainChara2> {
public:
    ~MainChara2() override;

    /// She stands on `basePoint`, and keeps still until she is started.
    void init(CharaType chara, int stage, engine::Vec2 basePoint, bool listScale);

    /// Starts the idle loop afresh, whether or not it is running. She takes taps from now until `stopAction`.
    void startRandomAction();
    void stopAction();
    // The animation for a page of the character list.
    void startPopAction();
    void stopPopAction();

    /// Shows the normal food until `CloseeatAction1`.
    void eatAction1();
    void CloseeatAction1();
    /// Stops her, and ends with CUSTOM_EVENT_CHARA_END_EAT_SP_FOOD.
    void spEatAction();
    /// Stops her, and ends with CUSTOM_EVENT_CHARA_END_MOVE_CENTER.
    void moveCenter();
    /// She comes out of it standing still on her base point.
    void evolusion(int stage);

    /// Speaks without a tap, if the player has heard her speak before.
    void forceSpeak() { setSerif(false); }
    /// `line` counts from 1.
    std::string getVoiceFile(int line) const;

private:
    void replaceChara();
    HeroineBody* makeBody();
    engine::Sprite* addFood(int picture, float height);
    std::string getFoodPicture(int number) const;
    void nextIdleStep();
    void stopAllCharaActions();

    void reactToTap() override;
    void loadSerif() { lines_ = readLines(); }
    void setSerif(bool restartIdle);
    void endSerif(bool restartIdle);
    void clearVoiceChache() const;

    engine::Vec2 basePoint_;
    float bodyScale_ = 1;
    Lines lines_;
    VoicePlayer voice_{VoicePlayer::Kind::Chara, [this](int line) { return getVoiceFile(line); }};
    HeroineBody* body_ = nullptr;
    engine::Sprite* normalFood_ = nullptr;
    engine::Sprite* specialFood_ = nullptr;
};
