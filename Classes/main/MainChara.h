#pragma once

#include "main/HeroineBase.h"

/// The simpler heroine, of one picture at a time, who eats by changing it. The screens use MainChara2, whose calls
/// she answers too.
class MainChara final : public HeroineBase {
public:
    /// She stands at the centre point, and keeps still until she is started.
    void init(CharaType chara, int stage);

    /// Starts the idle loop afresh, whether or not it is running.
    void startRandomMove() { randomAction(); }
    void stopAction();

    /// She goes on idling afterwards.
    void eatAction1();
    /// Ends with CUSTOM_EVENT_CHARA_END_EAT_SP_FOOD.
    void spEatAction();
    /// Ends with CUSTOM_EVENT_CHARA_END_MOVE_CENTER.
    void moveCenter();
    /// Ends with CUSTOM_EVENT_EVO_REPLACE_CHARA.
    void startFlash();
    void evolusion(int stage);
    void setSerif();

private:
    void replaceChara();
    std::string getPicture(int number) const;
    void showPicture(int number);
    void showStanding();

    void randomAction();
    void walk();
    void delay();
    void randomAnimeOnly();
    void runThenGoOn(const engine::Action& step);
    void stopIdling();

    void takeBite();
    void swallowBite();
    void finishSpecialFood();
    void goToFood(bool fixed, float height);

    void reactToTap() override { setSerif(); }

    engine::Sprite* body_ = nullptr;
    engine::Action walkAnime_;
    engine::Action specialFoodAnime_;
};
