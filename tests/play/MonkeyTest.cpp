/*
 * Plays the game at random from random saves, and checks the save files at each restart. run()
 * writes a new save after every stretch of actions, and in between picks from a table of touches,
 * host callbacks, clock jumps and waits. Restarts go through restartAndPlayOn(), which kills the
 * game, checks its files, starts it again and taps its way to the main screen. One seeded
 * generator makes the choices, so an added or removed draw changes what a seed plays from there
 * on.
 */
#include "core/GameDM.h"
#include "core/SaveKeys.h"
#include "engine/ports/Host.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "framework/QXUtil.h"
#include "story/StoryTest.h"

#include <cstdlib>
#include <deque>
#include <functional>
#include <iostream>

using namespace engine;

namespace {

/// Enough for a stretch from a save at each stage. VELLOMIRIA_MONKEY_ACTIONS and VELLOMIRIA_MONKEY_ACTIONS_PER_SAVE set
/// others, for a long run by hand.
constexpr int DEFAULT_ACTIONS_PER_SAVE = 40;
// Does not follow VELLOMIRIA_MONKEY_ACTIONS_PER_SAVE: with 80 set there and the total left alone,
// a run starts from half as many saves.
constexpr int DEFAULT_ACTIONS = DEFAULT_ACTIONS_PER_SAVE * STAGE_ALL_A;
constexpr std::uint32_t DEFAULT_SEED = 20261230;
constexpr int ONE_RESTART_IN = 250;
constexpr std::size_t REMEMBERED_ACTIONS = 25;
constexpr int MOST_STEPS_TO_PLAY = 60;
constexpr auto MONKEY_FRAME = 0.05s;
constexpr auto WAITING_FRAME = 0.1s;
constexpr float LONGEST_HOLD = 2;
constexpr float LONGEST_WAIT = 1.5F;
constexpr float LONGEST_LONG_WAIT = 20;
constexpr double LONGEST_CLOCK_JUMP = 3 * 3600;
constexpr int MOST_FOOD = 200;
constexpr int MOST_EXPERIENCE = 3000;
// The odds of a random save: each ending cleared, a first play, the hints still to come.
constexpr int ENDING_CLEARED_ONE_IN = 3;
constexpr int FIRST_PLAY_ONE_IN = 6;
constexpr int HINTS_TO_COME_ONE_IN = 4;
/// The quickest drag or hold.
constexpr float SHORTEST_GESTURE = 0.05F;
/// The codes that the host sends: the three videos watched, quit, stay, and its own quit dialog.
constexpr int HOST_CODES[] = {1, 2, 4, 50, 51, 99};

// A variable that is unset and one that parseInt() cannot read both give the fallback.
int environmentNumber(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value != nullptr ? QXUtil::parseInt(value).value_or(otherwise) : otherwise;
}

}

/// Does whatever a restless child, a phone and its host can do to the game, in an order that the seed repeats, and
/// checks that no save is spoiled and that play can always go on.
class Monkey : public StoryTest {
protected:
    Monkey() : random_(static_cast<std::uint32_t>(environmentNumber("VELLOMIRIA_MONKEY_SEED", DEFAULT_SEED))) {
        player.setFrameTime(MONKEY_FRAME);
    }

    void run(int actions) {
        int action = 0;
        // A fatal assertion in a helper leaves only that helper, so the loop itself has to look
        // for failures.
        for (; action < actions && !HasFailure(); ++action) {
            // With 40 actions to a save, actions 0, 40 and 80 write one. Action 0 always does, so
            // the game is never played without a save.
            if (action % actionsPerSave_ == 0)
                startFromRandomSave();
            else if (!player.isRunning() || chance(ONE_RESTART_IN))
                restartAndPlayOn();
            else
                actAtRandom();
            if (HasFailure())
                ADD_FAILURE() << "The last actions: " << testing::PrintToString(last_);
        }
        // Checks what the last actions left in the files. It runs after a failure too, so a second
        // failure may follow the first.
        restartAndPlayOn();
        std::cout << action << " actions from " << saves_ << " saves, with " << restarts_ << " restarts.\n";
    }

private:
    void startFromRandomSave() {
        std::vector<int> endings;
        for (int ending = 1; ending <= MAX_ENDING; ++ending)
            if (chance(ENDING_CLEARED_ONE_IN))
                endings.push_back(ending);
        // The stages take turns, so that a short run starts from each of them.
        const int stage = 1 + (firstStage_ + saves_++) % STAGE_ALL_A;
        note("save at stage " + std::to_string(stage));
        // The game is stopped before its files are written, so that it cannot save its own state
        // over them.
        player.kill();
        // The values in a braced list are drawn from top to bottom, so a seed gives the same save
        // each time. A random field added in the middle shifts the draws after it.
        writeProgress({.stage = stage,
                       .food = between(0, MOST_FOOD),
                       .specialFood = between(0, MAX_FOOD_SPECIAL),
                       .experience = between(0, MOST_EXPERIENCE),
                       .items = between(0, 2 * INIT_ITEM_BONUSSTAGE),
                       .pickups = between(0, MAX_PICKUPS),
                       .endings = endings,
                       .firstPlay = chance(FIRST_PLAY_ONE_IN),
                       .hintsDone = !chance(HINTS_TO_COME_ONE_IN)});
        // The new save may hold fewer endings than the last one, which would otherwise count as a
        // loss.
        endings_ = 0;
        restartAndPlayOn();
    }

    /// From the files as they are: the main screen can be reached, and the bowl feeds her.
    void restartAndPlayOn() {
        note("restart");
        ++restarts_;
        player.kill();
        // Read between the kill and the restart, so that the files are seen as a sudden end leaves
        // them, before the new run can mend or rewrite them.
        expectSavesInRange();
        restart();
        for (int step = 0; step < MOST_STEPS_TO_PLAY && !isFreeToPlay(); ++step)
            stepTowardsPlay();
        ASSERT_TRUE(isFreeToPlay()) << "Stuck on " << testing::PrintToString(screen::texts());
        const int food = gdm()->getFoodNormal();
        // An empty bowl has nothing to give, so feeding is checked only when there is food.
        if (food > 0) {
            player.hold(screen::centerOf(*screen::findPicture(BOWL)), MONKEY_FRAME * 2);
            EXPECT_LT(gdm()->getFoodNormal(), food)
                << "The bowl does not feed her on " << testing::PrintToString(screen::texts());
        }
    }

    /// Playing, and no reward waits to be taken in front of it.
    static bool isFreeToPlay() { return isPlaying() && !offers(CONFIRM); }

    /// What a player who wants to play does with the screen that shows.
    void stepTowardsPlay() {
        // The order matters when a screen offers several: a reward is taken first, since it keeps
        // isFreeToPlay() false, and a popup that can be closed is closed, not leafed through. With
        // none of these on offer, a tap on the centre moves things on.
        if (offers(CONFIRM))
            tap(CONFIRM);
        else if (offers(Text::Next))
            tap(Text::Next);
        else if (offers(CLOSE))
            tap(CLOSE);
        else if (offers(RIGHT))
            tap(RIGHT);
        else
            player.tap(fromCenter());
        settle();
    }

    void expectSavesInRange() {
        for (const save::File file : {save::File::Main, save::File::Game}) {
            const ValueMap entries = readEntries(file == save::File::Main ? MAIN_FILE : GAME_FILE);
            ASSERT_FALSE(entries.empty()) << "A save file is missing or torn";
            int checked = 0;
            for (const save::Key& key : save::keysOf(file)) {
                const auto found = entries.find(key.getStoredName());
                // A key may be absent, but the count below makes sure that the file holds at least
                // one that is known.
                if (found == entries.end())
                    continue;
                ++checked;
                const std::optional<int> number = QXUtil::parseInt(found->second.asString());
                ASSERT_TRUE(number.has_value()) << key.getStoredName() << " holds " << found->second.asString();
                EXPECT_GE(*number, key.min) << key.getStoredName();
                EXPECT_LE(*number, key.max) << key.getStoredName();
            }
            EXPECT_GT(checked, 0) << "The file holds none of its keys";
        }
        const int endings = savedMain("CharaComplete");
        // Each ending has its own bit, and none that was set may be cleared. From 3, a 7 passes,
        // as 7 & 3 is 3; a 5 fails, as 5 & 3 is 1.
        EXPECT_EQ(endings & endings_, endings_) << "A cleared ending was lost";
        endings_ = endings;
    }

    void actAtRandom() {
        // Each entry is equally likely, so listing tapAButton() three times among the 14 gives it
        // 3 chances in 14.
        const std::function<void()> actions[] = {
            [this] { tapAButton(); },
            [this] { tapAButton(); },
            [this] { tapAButton(); },
            [this] {
                note("tap");
                player.tap(anywhere());
            },
            [this] {
                note("drag");
                player.drag(anywhere(), anywhere(), Player::Seconds(uniform(SHORTEST_GESTURE, 1)));
            },
            [this] {
                note("hold");
                player.hold(anywhere(), Player::Seconds(uniform(SHORTEST_GESTURE, LONGEST_HOLD)));
            },
            [this] {
                // Away from the main screen there may be no bowl. The action then does nothing and
                // is not noted, but still counts towards the total.
                if (const Sprite* bowl = screen::findPicture(BOWL)) {
                    note("hold the bowl");
                    player.hold(screen::centerOf(*bowl), Player::Seconds(uniform(0.1F, LONGEST_HOLD)));
                }
            },
            [this] {
                note("cancelled touch");
                // The finger goes down and moves, but the touch is cancelled instead of released.
                player.press(anywhere());
                player.nextFrame();
                player.moveTo(anywhere());
                player.cancelTouch();
            },
            [this] {
                note("back");
                player.pressBack();
            },
            [this] {
                note("leave and return");
                player.leaveApp();
                player.wait(Player::Seconds(uniform(0, 1)));
                player.returnToApp();
            },
            [this] {
                const int code = HOST_CODES[between(0, std::size(HOST_CODES) - 1)];
                note("host code " + std::to_string(code));
                // Sent whether or not the game has asked for a video or a quit dialog.
                deliverHostCallback("VrkCallC", {code});
            },
            [this] {
                // Goes both ways, by up to 10,800 seconds, so the game also meets a clock earlier
                // than the times it has saved.
                const double seconds = uniform(-LONGEST_CLOCK_JUMP, LONGEST_CLOCK_JUMP);
                note("clock jump " + std::to_string(static_cast<int>(seconds)));
                device.moveClock(seconds);
            },
            [this] {
                note("wait");
                player.wait(Player::Seconds(uniform(0, LONGEST_WAIT)));
            },
            [this] {
                note("long wait");
                // 20 seconds take 200 frames at this pace instead of 400. The finer frame time has
                // to be put back, as the other actions rely on it.
                player.setFrameTime(WAITING_FRAME);
                player.wait(Player::Seconds(uniform(0, LONGEST_LONG_WAIT)));
                player.setFrameTime(MONKEY_FRAME);
            },
        };
        actions[between(0, std::size(actions) - 1)]();
        // Gives the game a frame to act on the input before run() asks whether it is still
        // running.
        player.nextFrame();
    }

    void tapAButton() {
        std::vector<const Button*> buttons;
        for (const Button* button : screen::findAll<Button>())
            if (button->isEnabled())
                buttons.push_back(button);
        // Without this, between(0, -1) would ask for a range whose end lies before its start,
        // which the distribution does not allow.
        if (buttons.empty())
            return;
        const Button& button = *buttons[between(0, static_cast<int>(buttons.size()) - 1)];
        note("tap button " + (button.getTitle() != nullptr ? button.getTitle()->getText() : button.getPictureName()));
        player.tap(screen::centerOf(button));
    }

    Vec2 anywhere() { return {uniform(0, visibleSize().width), uniform(0, visibleSize().height)}; }
    // Both ends are included, so an index needs size - 1 as its upper end. The standard leaves the
    // distributions' algorithm to the library, so a seed repeats a run only with the same one.
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
    float uniform(double low, double high) {
        return static_cast<float>(std::uniform_real_distribution(low, high)(random_));
    }
    // chance(4) draws from 1 to 4 and is true for the 1, a quarter of the time.
    bool chance(int oneIn) { return between(1, oneIn) == 1; }
    // Called before the action is carried out, so that the last entry in a failure report is the
    // one that failed.
    void note(std::string action) {
        last_.push_back(std::move(action));
        if (last_.size() > REMEMBERED_ACTIONS)
            last_.pop_front();
    }

    // A 0 or a negative number becomes 1, since run() takes a remainder by it. Each action then
    // starts from a new save.
    const int actionsPerSave_ =
        std::max(1, environmentNumber("VELLOMIRIA_MONKEY_ACTIONS_PER_SAVE", DEFAULT_ACTIONS_PER_SAVE));
    // Has to stay above firstStage_, which draws from it: members are initialised in the order of
    // their declaration.
    std::mt19937 random_;
    // Counted from 0, while stages count from 1: a 2 here makes the first save one at stage 3, and
    // stage 1 follows STAGE_ALL_A.
    const int firstStage_ = between(0, STAGE_ALL_A - 1);
    int saves_ = 0;
    int restarts_ = 0;
    std::deque<std::string> last_;
    /// As the main file held them at the last restart.
    int endings_ = 0;
};

TEST_F(Monkey, NoSaveIsSpoiledAndPlayCanAlwaysGoOn) {
    run(environmentNumber("VELLOMIRIA_MONKEY_ACTIONS", DEFAULT_ACTIONS));
}
