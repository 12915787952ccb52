#pragma once

#include "config/Types.h"
#include "engine/scene/Layer.h"
#include "framework/Creatable.h"

namespace engine {
class Button;
class Label;
class Sprite;
}
class QXTimeRecovery;

/// The special-food button, with the portions in stock and the countdown to the next one, which grows back while the
/// game is closed too.
class ExpLargeButton final : public engine::Layer, public Creatable<ExpLargeButton> {
public:
    void setChara(CharaType chara);

    void setMenuEnabled(bool enabled);
    /// The portion has been eaten, so another may be given.
    void endSpFoodAction() { locked_ = false; }
    /// Fills the stocks of both heroines, and writes the game file with whatever paid for it.
    void allRecover();

private:
    void initMenu();
    void initSpFoodNum();
    void initTime();
    void initTimer();

    void buttonTapped();
    /// Takes a portion, which is written with what it gives her. Only the regrowth's start is stored at once.
    bool useSpFood();
    int getStock() const;
    /// Says whether it reached the disk.
    bool storeStock(int stock);
    void tapEffect();

    void startTimer();
    void stopTimer();
    void setTime(int secondsLeft);
    void timerEventCallback(int periods);

    void setSpFoodNum(int stock);
    engine::Vec2 getStockPosition() const;
    void startSpFoodAction();
    void stopSpFoodAction();

    CharaType chara_ = CharaType::A;
    bool locked_ = false;
    engine::Handle<QXTimeRecovery> timer_;
    engine::Button* button_ = nullptr;
    engine::Sprite* stockPicture_ = nullptr;
    engine::Sprite* plate_ = nullptr;
    engine::Label* countdown_ = nullptr;
};
