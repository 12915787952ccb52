#pragma once

#include "config/Sounds.h"
#include "engine/base/Log.h"
#include "story/StoryTest.h"

class HeroineBody;
class MainChara2;
class MainLayer;

/// What a player does on the main screen, and what it shows of the heroine, her gauge and her food.
class MainScreen : public StoryTest {
protected:
    static constexpr const char* EATING_SOUND_1 = "se_eat01.mp3";
    static constexpr const char* EATING_SOUND_2 = "se_eat02.mp3";

    // Where the bottom menu puts its bowl and the special food, from the centre of the screen.
    static constexpr engine::Vec2 FOOD_FROM_CENTER{-230, -392};
    static constexpr engine::Vec2 SPECIAL_FOOD_FROM_CENTER{-75, -392};

    static engine::Vec2 foodButton() { return engine::fromCenter(FOOD_FROM_CENTER); }
    /// Where the special food stands: a disabled button shows another picture.
    static engine::Vec2 specialFoodButton() { return engine::fromCenter(SPECIAL_FOOD_FROM_CENTER); }
    /// The leftmost button of the top row, the list's.
    static engine::Vec2 firstMenuButton() { return engine::fromCenter({-120, 513}); }

    static int normalGain(int stage) { return tableNumber(StageMain::NormalFoodExp, stage); }
    static int specialGain(int stage) { return tableNumber(StageMain::SpecialFoodExp, stage); }

    static MainLayer& mainLayer();
    static MainChara2& heroine();
    static HeroineBody& body();
    /// What the food button says is left.
    static std::string foodCount();
    /// "experience/maximum", as the gauge says.
    static std::string gauge();
    static std::string gaugeOf(int experience, int stage) { return engine::format("%d/%d", experience, maxExp(stage)); }
    /// How many points of the gauge's fill show.
    static float fillHeight();
    /// The showing picture whose name starts so; empty when there is none.
    static std::string pictureStartingWith(const std::string& start);
    /// The portions that the special food's picture shows.
    static std::string stockPicture();
    /// The countdown over the special food; empty while it is hidden.
    static std::string countdown();
    /// The white layer of an evolution; null when there is none.
    static engine::Node* flash();
    /// The line that her balloon shows; empty while she is silent.
    static std::string spokenLine();

    /// Taps her where she stands now.
    void tapHeroine();
    /// Reads the story of her new stage to its end and closes it.
    void readStory(int stage);
    /// Sends the game to the background and back, which writes the game file.
    void saveByLeaving();
};
