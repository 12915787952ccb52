#pragma once

#include "core/ParamLoader.h"
#include "engine/scene/Layer.h"
#include "main/HeroineStage.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}
class AttentionMark;
class SpeechBalloon;

/// What every kind of heroine has in common: her stage and its eating sounds, and how she invites a tap, takes it and
/// speaks.
class HeroineBase : public engine::Layer {
public:
    /// Where she stands on the main screen.
    static engine::Vec2 getCenterPoint();

    /// Whether the mark may invite the first tap. It does so between the first outing and that tap.
    void setEnableAttention(bool enabled);
    /// Says whether she took the tap. `point` is in this layer's coordinates.
    bool tapAction(engine::Vec2 point);
    bool isTap(engine::Vec2 point) const;
    void setTapEnabled(bool enabled) { tapEnabled_ = enabled; }
    void flipChara(bool flipped);

protected:
    using Lines = std::vector<ParamLoader::SpokenLine>;

    /// The numbers of the eating pictures.
    enum EatingPicture { PICTURE_NORMAL_FOOD = 3, PICTURE_SPECIAL_FOOD_1, PICTURE_SPECIAL_FOOD_2 };
    static constexpr float SPECIAL_FOOD_FRAME_SECONDS = 0.3F;
    static constexpr unsigned SPECIAL_FOOD_ROUNDS = 2;
    static constexpr float MOVE_CENTER_SECONDS = 1;

    void initHeroine(CharaType chara, int stage);
    /// Also ends any special eating.
    void setStage(int stage);
    const HeroineStage& getStage() const { return stage_; }
    bool isWalker() const { return walker_; }
    /// Takes the place of the body before, and gets a balloon and a mark of its own.
    void setBody(engine::Sprite* body);

    /// Lets her take taps, and shows the mark if it is due.
    void setEnableChildAll();
    /// Makes her ignore taps, and hides the mark and the balloon.
    void setDisableChildAll();
    virtual void reactToTap() = 0;

    /// Her stage's lines, without the empty one that stands for none.
    Lines readLines() const;
    /// Shows one of the lines and gives its index, unless she may not speak now. `onEnd` runs if the balloon stays for
    /// its whole time.
    std::optional<int> speakOneOf(const Lines& lines, std::function<void()> onEnd);
    bool isSpeaking() const;

    void playNormalFoodSound() const;
    /// Plays the sound. False, and silent, while the portion before is still being eaten.
    bool beginSpecialFood();
    void endSpecialFood();
    /// The move, followed by the news that she has reached the centre.
    static engine::Action announcingArrival(const engine::Action& move);

private:
    enum class SpeechState { AwaitsOuting, AwaitsTap, Enabled };

    static SpeechState loadSpeechState(CharaType chara);
    void enableSpeech();
    void setMoveEnabled();
    void initEatSe();
    void initSerif();
    void setAttention();
    void checkShowAttention();
    void checkhideChildrenLayer();
    engine::Vec2 getBalloonPosition() const;
    void endSerifDelay() { coolingDown_ = false; }

    HeroineStage stage_;
    SpeechState speechState_ = SpeechState::AwaitsOuting;
    bool walker_ = true;
    bool eatingSpecialFood_ = false;
    bool coolingDown_ = false;
    bool tapEnabled_ = false;
    bool attentionEnabled_ = false;
    std::string normalFoodSound_;
    std::string specialFoodSound_;
    engine::Sprite* body_ = nullptr;
    // Only heroine A has these.
    SpeechBalloon* balloon_ = nullptr;
    AttentionMark* mark_ = nullptr;
};
