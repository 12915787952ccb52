/*
 * Turns a Progress into the save files of the game, launches the game on them and drives it by
 * taps and waits. Two of the files are filled up with the initial value of each key they lack,
 * while the key-value store gets its timers from the device's clock. Files are written before the
 * launch, which is what lets a test choose where the player stands. Reading back goes through the
 * files too, so a test sees what was saved and not what the running game holds.
 */
#include "support/GameTest.h"

#include "core/SaveKeys.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/PropertyList.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "framework/QXBasePopup.h"
#include "framework/QXUtil.h"

using namespace engine;

namespace {

constexpr auto TIME_TO_TITLE = 3.2s;
constexpr auto SETTLING_TIME = 0.6s;
constexpr int Z_SHOWN = 2000;
constexpr int ALL_FIRST_PLAYS = 0b111;
constexpr int BOTH_HEROINES = 0b11;

// merge moves over just the keys that the winners lack. With {"DBVersion", 3} in progress.main,
// the 3 stays and the 4 from mainEntries is dropped.
ValueMap merged(ValueMap winners, ValueMap others) {
    winners.merge(others);
    return winners;
}

ValueMap mainEntries(const Progress& progress) {
    int endings = 0;
    // Ending n sets bit n - 1, so endings 1 and 3 give 0b001 | 0b100 = 5. The numbers must start
    // from 1, as 0 would shift by a negative amount. A repeated number changes nothing.
    for (const int ending : progress.endings)
        endings |= 1 << (ending - 1);
    const int hints = progress.hintsDone ? BOTH_HEROINES : 0;
    return merged(progress.main, {{"DBVersion", 4},
                                  {"InitializePlay", progress.firstPlay ? 0 : ALL_FIRST_PLAYS},
                                  {"ShowAttention", hints},
                                  {"ShowSerifAttention", hints},
                                  {"CharaStageNow1", progress.stage},
                                  {"CharaComplete", endings}});
}

ValueMap gameEntries(const Progress& progress) {
    return merged(progress.game, {{"FoodNormal", progress.food},
                                  {"FoodSpecial1", progress.specialFood},
                                  {"Experience1", progress.experience},
                                  {"ItemBonusStage", progress.items},
                                  {"ExistFoodNormal", progress.pickups},
                                  {"Language", static_cast<int>(progress.language)}});
}

ValueMap timersStartedAt(std::int64_t second) {
    ValueMap entries;
    for (const int timer : {QXTIMER_NO_OUT_ESA, QXTIMER_NO_SP_FOOD_CHARA_A, QXTIMER_NO_SP_FOOD_CHARA_B})
        entries["TimeNo" + std::to_string(timer)] = QXUtil::toSecondPattern(second);
    return entries;
}

/// Every entry of a real save is there, so that a test can read any of them back.
ValueMap withDefaults(ValueMap entries, save::File file) {
    // try_emplace leaves an entry that is already there alone, so the initial value fills gaps and
    // does not undo what the test asked for.
    for (const save::Key& key : save::keysOf(file))
        entries.try_emplace(key.getStoredName(), key.initial);
    return entries;
}

}

void GameTest::start(const Progress& progress) {
    startAtTitle(progress);
    tapTitle();
}

void GameTest::startAtTitle(const Progress& progress) {
    // When a test starts a second time, the earlier run is still alive here and ends only in
    // launch. The kill saves nothing, so the files written now are the ones that the new run
    // reads.
    writeProgress(progress);
    launchToTitle();
}

void GameTest::restart() {
    launchToTitle();
    tapTitle();
}

void GameTest::writeProgress(const Progress& progress) {
    writeEntries(MAIN_FILE, withDefaults(mainEntries(progress), save::File::Main));
    writeEntries(GAME_FILE, withDefaults(gameEntries(progress), save::File::Game));
    // The timers start at the device's present time, so a test that wants another date has to set
    // the clock before this.
    writeFile(KeyValueStore::FILE_NAME,
              toPropertyList(merged(progress.keyValues, timersStartedAt(device.getWallClock()))));
}

void GameTest::launch(const LaunchOptions& options) {
    player.kill();
    ASSERT_TRUE(player.launch(createApplication(options)));
}

void GameTest::launchToTitle(const LaunchOptions& options) {
    launch(options);
    player.wait(TIME_TO_TITLE);
}

void GameTest::tapTitle() {
    player.tap(fromCenter());
    settle();
}

int GameTest::saved(const std::string& file, const std::string& key) const {
    const Value entry = Value(readEntries(file)).at(key);
    EXPECT_FALSE(entry.isNull()) << file << " has no entry " << key;
    return entry.asInt();
}

ValueMap GameTest::readEntries(const std::string& file) const {
    return parsePropertyList(readFile(file)).value_or(ValueMap{});
}

void GameTest::writeEntries(const std::string& file, ValueMap entries) const {
    // Whole numbers become text, such as 4 to "4"; values of other kinds are written as they are.
    for (auto& [key, value] : entries)
        if (std::holds_alternative<std::int64_t>(value.getContent()))
            value = value.asString();
    writeFile(file, toPropertyList(entries));
}

void GameTest::tap(const std::string& titleOrPicture) {
    const Button* button = screen::findButton(titleOrPicture);
    // The assertion leaves this function before the null button is used, and lists the visible
    // texts to show which screen the test was on.
    ASSERT_NE(button, nullptr) << "No button shows \"" << titleOrPicture << "\". The screen says "
                               << testing::PrintToString(screen::texts());
    player.tap(screen::centerOf(*button));
}

void GameTest::settle() {
    player.wait(SETTLING_TIME);
}

void GameTest::showNode(Node* node) {
    // The node joins the scene before a popup starts its entrance; for a node that is no popup the
    // cast gives null and it is simply shown.
    director().getRunningScene()->addChild(node, Z_SHOWN);
    if (auto* popup = dynamic_cast<QXBasePopup*>(node))
        popup->startShowPopup();
    settle();
}

std::string GameTest::music() {
    const RecordingAudio::Sound* sound = device.getAudioDevice().getMusic();
    return sound != nullptr ? sound->file : std::string();
}
