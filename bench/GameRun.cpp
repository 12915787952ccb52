/*
 * Plays the game without a player: it writes save files, launches the engine, moves the device's
 * clock by hand and sends touches at the places where buttons stand. Time passes only through
 * update(), on which frame(), wait() and both ways of settling are built. Buttons are searched for
 * in the running scene at each call, so a tap must wait until the scene or popup that holds its
 * button has appeared.
 */
#include "GameRun.h"

#include "config/Constants.h"
#include "config/Types.h"
#include "core/SaveKeys.h"
#include "engine/Services.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/PropertyList.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

using namespace engine;

namespace {

constexpr double TIME_TO_TITLE = 3.2;
constexpr double SETTLING_TIME = 0.6;
constexpr double LONG_FRAME = 0.1;
constexpr int ALL_FIRST_PLAYS = 0b111;
constexpr int BOTH_HEROINES = 0b11;

/// Numbers are written as text, as the game writes them.
void writeEntries(const std::string& path, ValueMap entries, save::File file) {
    // Adds only the keys that are missing, so the caller's entries win over the initial values.
    for (const save::Key& key : save::keysOf(file))
        entries.try_emplace(key.getStoredName(), key.initial);
    for (auto& [key, value] : entries)
        if (std::holds_alternative<std::int64_t>(value.getContent()))
            value = value.asString();
    std::ofstream(path, std::ios::binary) << toPropertyList(entries);
}

// Looks at the direct children only; a label nested deeper is not found.
bool hasCaption(const Button& button, const std::string& text) {
    return std::ranges::any_of(button.getChildren(), [&text](const Handle<Node>& child) {
        const auto* label = dynamic_cast<const Label*>(child.get());
        return label != nullptr && label->getText() == text;
    });
}

/// The last one in drawing order is the frontmost.
void findButtons(Node& node, const std::string& pictureOrCaption, Button*& frontmost) {
    // A hidden node hides its whole subtree, so the search does not go below it.
    if (!node.isVisible())
        return;
    if (auto* button = dynamic_cast<Button*>(&node);
        button != nullptr && (button->getPictureName() == pictureOrCaption || hasCaption(*button, pictureOrCaption)))
        frontmost = button;
    for (const Handle<Node>& child : node.getChildren())
        findButtons(*child, pictureOrCaption, frontmost);
}

Button* findButton(const std::string& pictureOrCaption) {
    Button* frontmost = nullptr;
    findButtons(*director().getRunningScene(), pictureOrCaption, frontmost);
    return frontmost;
}

}

GameRun::GameRun(BenchPlatform& platform, std::unique_ptr<Application> application)
    : platform_(platform), engine_(platform, std::move(application)) {}

GameRun::~GameRun() = default;

std::unique_ptr<GameRun> GameRun::toMainScreen(BenchPlatform& platform, const SavedGame& saved) {
    // The save files must be in place before the launch.
    writeSavedGame(platform, saved);
    auto run = std::make_unique<GameRun>(platform, createApplication({.language = "en"}));
    if (!run->launch()) {
        std::fputs("The game did not start\n", stderr);
        std::exit(EXIT_FAILURE);
    }
    run->wait(TIME_TO_TITLE);
    // The centre is a point of the scene, while touches are given in pixels of the frame.
    const Vec2 center = visibleSize().center();
    const Vec2 pixel = director().getView()->getSceneToPixels().apply(center);
    run->engine_.touch(TouchPhase::Began, pixel);
    run->engine_.touch(TouchPhase::Ended, pixel);
    run->settle();
    return run;
}

void GameRun::writeSavedGame(BenchPlatform& platform, const SavedGame& saved) {
    int endings = 0;
    // Ending n sets bit n - 1: endings 1, 2 and 3 give 0b111, or 7. The numbers must start at 1,
    // as a shift by a negative count is undefined.
    for (const int ending : saved.endings)
        endings |= 1 << (ending - 1);
    const std::string folder = platform.getWritablePath();
    writeEntries(folder + "WQ_data_main",
                 {{"DBVersion", save::VERSION},
                  {"InitializePlay", ALL_FIRST_PLAYS},
                  {"ShowAttention", BOTH_HEROINES},
                  {"ShowSerifAttention", BOTH_HEROINES},
                  {"CharaStageNow1", saved.stage},
                  {"CharaComplete", endings}},
                 save::File::Main);
    writeEntries(folder + "WQ_data_game", {{"Language", static_cast<int>(Language::English)}}, save::File::Game);
    ValueMap timers;
    // The timers are stamped with the device's present time, and do not pass through
    // writeEntries() and its conversion to text.
    for (const int timer : {QXTIMER_NO_OUT_ESA, QXTIMER_NO_SP_FOOD_CHARA_A, QXTIMER_NO_SP_FOOD_CHARA_B})
        timers["TimeNo" + std::to_string(timer)] = platform.getWallClock();
    std::ofstream(folder + KeyValueStore::FILE_NAME, std::ios::binary) << toPropertyList(timers);
}

bool GameRun::launch() {
    return engine_.launch();
}

void GameRun::frame() {
    update();
    engine_.draw();
    platform_.finishDrawing();
}

void GameRun::update(double seconds) {
    // The device's clock and the engine advance by the same amount, so the two do not drift apart.
    platform_.getDevice().moveClock(seconds);
    engine_.update(seconds);
}

void GameRun::wait(double seconds) {
    for (double left = seconds; left > 0; left -= FRAME) {
        // The last step is cut to what remains: 0.02 s becomes one frame of 1/60 s and one of
        // about 0.0033 s.
        update(std::min(left, FRAME));
        engine_.draw();
        platform_.finishDrawing();
    }
}

void GameRun::settle() {
    wait(SETTLING_TIME);
}

void GameRun::settleQuickly() {
    // About six updates of 0.1 s replace some 36 drawn frames. The closing frame() adds another
    // 1/60 s.
    for (double left = SETTLING_TIME; left > 0; left -= LONG_FRAME)
        update(std::min(left, LONG_FRAME));
    frame();
}

void GameRun::tap(const std::string& pictureOrCaption) {
    const Button* button = findButton(pictureOrCaption);
    if (button == nullptr) {
        std::fprintf(stderr, "No button shows \"%s\"\n", pictureOrCaption.c_str());
        std::exit(EXIT_FAILURE);
    }
    // From the button's own coordinates to the scene's, and from there to pixels, so the tap lands
    // on the button wherever its parents have moved it.
    const Vec2 center = button->toScene(button->getContentSize().center());
    const Vec2 pixel = director().getView()->getSceneToPixels().apply(center);
    // Both touches fall on the same pixel with no time between them.
    engine_.touch(TouchPhase::Began, pixel);
    engine_.touch(TouchPhase::Ended, pixel);
}

bool GameRun::offers(const std::string& pictureOrCaption) const {
    return findButton(pictureOrCaption) != nullptr;
}
