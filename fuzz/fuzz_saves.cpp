// The save files and the key-value store, as a start loads and changes them: the root scene's loading, and then what
// the first screen runs on the store, with a node in the screen's place (the reward videos' cooldowns and the launch
// counter, the pending reward, the timers that count from a stored start, and each heroine's special food). Whatever
// the files hold:
// - GameDM gives every entry within its range. The loading writes both save files back as property lists in which
//   each entry of the game holds a number within range, or what it held before, and which give the same again when
//   they are loaded. A file that cannot be read, or that the game would write in more than a save holds, is set aside
//   byte for byte, and no other is.
// - "GameTime" is stored as the value read plus one, or as it was at the largest int. The info character comes within
//   its cooldown. On a first run (0 read) it comes in half a minute and the videos' cooldowns have just ended, by the
//   device's clock. On any other run the cooldowns' start seconds are kept as they were, and a video's cooldown counts
//   only within its duration after its start.
// - The main screen opens the reward window for a pending reward, 1 to 4, and for nothing else. Confirmed, the reward
//   grants what it gives and is no longer pending.
// - At its first check a timer delivers no period while its start lies ahead of the clock, and else every whole
//   period since its start and none beyond, with the seconds to the next one left. The seconds left are above 0.
// - The special food keeps its start, or moves it on by whole periods into the current one.
// - The key-value store reads the same when it is made anew from its file, for every key that the start uses and
//   every key of the file given.
//
// - A journal of a save that a run left half done is gone once the files are opened: its change is finished or
//   undone, and the files are then taken as above; or it cannot be read, and is set aside byte for byte.
//
// An input is the files joined by newlines, each after a line "%%%% NAME", where NAME is WQ_data_main, WQ_data_game,
// key_values.plist or journal.plist. A file that has no such line is absent. The device's clock stands at a second
// drawn from the input, at most eight hours after the plays that wrote the seeds began. When VELLOMIRIA_SAVE_SEEDS
// names a folder, the target instead plays the game a little from a first start, writes what it saved in this form into
// that folder, and exits.

#include "MemoryFileSystem.h"
#include "RootSceneLoader.h"
#include "config/Constants.h"
#include "config/Events.h"
#include "core/GameDM.h"
#include "core/InitScene.h"
#include "engine/Engine.h"
#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/PropertyList.h"
#include "engine/ports/FontSource.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "framework/QXTimeRecovery.h"
#include "framework/QXUtil.h"
#include "main/ExpLargeButton.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/Player.h"
#include "platform/posix/PosixFileSystem.h"
#include "rewards/VrkRewardWindow.h"
#include "rewards/Vrkmanager.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <sanitizer/lsan_interface.h>
#include <set>
#include <vector>

namespace {

constexpr const char* RESOURCES = "/fuzz/";
constexpr const char* WRITABLE = "/fuzz/saves/";
constexpr std::string_view MARK = "%%%% ";
constexpr const char* MAIN_FILE = "WQ_data_main";
constexpr const char* GAME_FILE = "WQ_data_game";
constexpr const char* JOURNAL = engine::Files::JOURNAL_NAME;
constexpr const char* NAMES[] = {MAIN_FILE, GAME_FILE, engine::KeyValueStore::FILE_NAME, JOURNAL};

constexpr const char* LAUNCHES = "GameTime";
constexpr const char* COOLDOWN_STARTS[] = {"InfoCharaStartTime", "ItemStartTime", "TalkStartTime", "ExpStartTime"};
constexpr const char* PENDING_REWARD = "PendingReward";
/// After the first start, the info character comes this much later.
constexpr int FIRST_VISIT_SECONDS = 30;

/// The device's clock stands this many seconds at most after the seeds' plays began: two of the longest periods.
constexpr std::size_t CLOCK_RANGE = 2 * SEC_EXP_L_RECOVERY;

/// A timer that counts from a stored start when its screen is built, set as that screen sets it (with the switches as
/// shipped): the outing's food, each heroine's special food, and the wait for the refill video, whose first check
/// comes a second later.
struct StartTimer {
    int number;
    int period;
    bool resetCount;
    bool checkNow;
};
constexpr StartTimer START_TIMERS[] = {
    {QXTIMER_NO_OUT_ESA, SEC_OUT_ESA_TIME, false, true},
    {QXTIMER_NO_SP_FOOD_CHARA_A, SEC_SP_ESA_TIME, false, true},
    {QXTIMER_NO_SP_FOOD_CHARA_B, SEC_SP_ESA_TIME, false, true},
    {QXTIMER_EXPL_RECOVER, SEC_EXP_L_RECOVERY, true, false},
};

std::string timerKey(int timer) {
    return "TimeNo" + std::to_string(timer);
}

/// The entries of the key-value store that a start reads or writes.
std::set<std::string> startKeys() {
    std::set<std::string> keys{LAUNCHES, PENDING_REWARD};
    keys.insert(std::begin(COOLDOWN_STARTS), std::end(COOLDOWN_STARTS));
    for (const StartTimer& timer : START_TIMERS)
        keys.insert(timerKey(timer.number));
    return keys;
}

engine::HeadlessPlatform* platform = nullptr;
std::int64_t playsBegan = 0;
MemoryFileSystem* memory = nullptr;

std::map<std::string, std::string> cut(std::string_view input) {
    std::map<std::string, std::string> files;
    const std::string text = "\n" + std::string(input);
    const std::string mark = "\n" + std::string(MARK);
    for (std::size_t line = text.find(mark); line != std::string::npos;) {
        const std::size_t name = line + mark.size();
        const std::size_t bytes = text.find('\n', name);
        if (bytes == std::string::npos)
            break;
        line = text.find(mark, bytes);
        files[text.substr(name, bytes - name)] = text.substr(bytes + 1, line - std::min(line, bytes + 1));
    }
    std::erase_if(files, [](const auto& file) { return std::ranges::find(NAMES, file.first) == std::end(NAMES); });
    return files;
}

std::string join(const std::map<std::string, std::string>& files) {
    std::string input;
    for (const char* name : NAMES)
        if (const auto found = files.find(WRITABLE + std::string(name)); found != files.end())
            input += (input.empty() ? "" : "\n") + std::string(MARK) + name + "\n" + found->second;
    return input;
}

/// What the writable folder holds under that name.
std::optional<std::string> fileOf(const std::string& name) {
    const auto found = memory->files.find(WRITABLE + name);
    return found != memory->files.end() ? std::optional(found->second) : std::nullopt;
}

/// The file as the start left it, read as a property list.
std::optional<engine::ValueMap> readBack(const std::string& name) {
    const auto found = memory->files.find(WRITABLE + name);
    return found != memory->files.end() ? engine::parsePropertyList(found->second) : std::nullopt;
}

/// NaNs included, which equal nothing.
bool same(const engine::Value& one, const engine::Value& other) {
    return engine::toPropertyList({{"", one}}) == engine::toPropertyList({{"", other}});
}

/// GameDM gives each entry in its range. Each that the start wrote is a number in range too, but for those that it
/// wrote back as they were.
void checkSaves(save::File file, const char* name, const std::optional<std::string>& given) {
    const engine::ValueMap before = engine::parsePropertyList(given.value_or("")).value_or(engine::ValueMap{});
    const std::optional<engine::ValueMap> written = readBack(name);
    expect(written.has_value());
    for (const save::Key& key : save::keysOf(file)) {
        const int value = gdm()->get(key);
        expect(value >= key.min && value <= key.max);
        const auto entry = written->find(key.getStoredName());
        if (entry == written->end())
            continue;
        const auto old = before.find(key.getStoredName());
        const std::optional<int> number = QXUtil::parseInt(entry->second.asString());
        expect((old != before.end() && same(old->second, entry->second)) ||
               (number && *number >= key.min && *number <= key.max));
    }
}

/// The files that the start wrote give, when loaded again, what GameDM gave.
void checkReload() {
    std::vector<int> values;
    const std::vector<save::Key> keys[] = {save::keysOf(save::File::Main), save::keysOf(save::File::Game)};
    for (const auto& file : keys)
        for (const save::Key& key : file)
            values.push_back(gdm()->get(key));
    gdm()->loadDataAll();
    auto value = values.begin();
    for (const auto& file : keys)
        for (const save::Key& key : file)
            expect(gdm()->get(key) == *value++);
}

/// What the start takes in of a save: a property list that the game can write back within the bound of a save, with
/// each of the entries that it writes there at its widest.
std::optional<engine::ValueMap> takenIn(const std::optional<std::string>& file, const engine::ValueMap& own = {}) {
    std::optional<engine::ValueMap> entries = file ? engine::parsePropertyList(*file) : std::nullopt;
    if (!entries)
        return entries;
    engine::ValueMap measured = *entries;
    for (const auto& [key, widest] : own)
        if (!measured.contains(key) ||
            engine::toPropertyList({{key, measured.at(key)}}).size() < engine::toPropertyList({{key, widest}}).size())
            measured[key] = widest;
    if (engine::toPropertyList(measured).size() > engine::Files::MAX_SAVE_SIZE)
        return std::nullopt;
    return entries;
}

/// A file is set aside byte for byte when it must be, and else stays where it was.
void checkKept(const char* name, const std::optional<std::string>& given, bool setAside) {
    const auto kept = memory->files.find(WRITABLE + std::string(name) + ".kept");
    expect(setAside ? kept != memory->files.end() && kept->second == *given : kept == memory->files.end());
}

/// What the store's file held before the start: nothing when it could not be read.
engine::ValueMap entriesOf(const std::optional<std::string>& file) {
    return engine::parsePropertyList(file.value_or("")).value_or(engine::ValueMap{});
}

/// As the store reads an entry.
int integerOf(const engine::ValueMap& entries, const std::string& key) {
    const auto found = entries.find(key);
    return found != entries.end() ? found->second.asInt() : 0;
}

int secondsSince(const std::string& key) {
    return QXUtil::getSecondsBetween(engine::keyValueStore().getInteger(key), QXTimeRecovery::getNowTime());
}

/// The cooldowns and the launch counter, as the first screen left them.
void checkCooldowns(const engine::ValueMap& before) {
    const Vrkmanager& videos = *Vrkmanager::getInstance();
    const int launches = integerOf(before, LAUNCHES);
    const int stored = engine::keyValueStore().getInteger(LAUNCHES);
    expect(launches == std::numeric_limits<int>::max() ? stored == launches : stored == launches + 1);
    const int infoCharaWait = videos.GetInfoCharaCD();
    expect(infoCharaWait >= 1 && infoCharaWait <= static_cast<int>(videos.infoCharaCD) + 1);
    if (launches == 0) {
        expect(infoCharaWait == FIRST_VISIT_SECONDS + 1);
        expect(secondsSince("ItemStartTime") == static_cast<int>(videos.itemCD));
        expect(secondsSince("TalkStartTime") == static_cast<int>(videos.talkCD));
        expect(secondsSince("ExpStartTime") == static_cast<int>(videos.expCD));
        return;
    }
    const engine::ValueMap after = readBack(engine::KeyValueStore::FILE_NAME).value_or(engine::ValueMap{});
    for (const char* key : COOLDOWN_STARTS) {
        const auto old = before.find(key);
        const auto kept = after.find(key);
        expect(old == before.end() ? kept == after.end() : kept != after.end() && same(old->second, kept->second));
    }
    // A start ahead of the clock counts as long ago.
    const auto counts = [](const char* key, std::uint32_t duration) {
        const int elapsed = secondsSince(key);
        return elapsed >= 0 && elapsed < static_cast<int>(duration);
    };
    expect(videos.isItemCounting == counts("ItemStartTime", videos.itemCD));
    expect(videos.isExpCounting == counts("ExpStartTime", videos.expCD));
}

bool isRewardWindowOpen(const engine::Node& screen) {
    const auto& children = screen.getChildren();
    return std::ranges::any_of(children, [](const engine::Handle<engine::Node>& child) {
        return dynamic_cast<VrkRewardWindow*>(child.get()) != nullptr && child->isVisible();
    });
}

/// A pending reward, as the first screen shows it and as the player confirms it.
void checkPendingReward(const engine::ValueMap& before, const engine::Node& screen) {
    using enum Vrkmanager::Reward;
    const std::map<int, std::vector<std::string>> grants{
        {static_cast<int>(InfoCharaItems), {EVENT_ADOK}},
        {static_cast<int>(PopupItems), {EVENT_ADOK}},
        {static_cast<int>(Nothing), {}},
        {static_cast<int>(SpecialFood), {CUSTOM_EVENT_MENU_ITEM_BALOON_ACTION, CUSTOM_EVENT_EXPL_RECOVER_ALL_ITEM}},
    };
    const auto grant = grants.find(integerOf(before, PENDING_REWARD));
    expect(isRewardWindowOpen(screen) == (grant != grants.end()));
    std::vector<std::string> heard;
    const char* granted[] = {EVENT_ADOK, CUSTOM_EVENT_MENU_ITEM_BALOON_ACTION, CUSTOM_EVENT_EXPL_RECOVER_ALL_ITEM};
    for (const char* name : granted)
        engine::events().listen(name, nullptr, [&heard, name](const engine::Value&) { heard.emplace_back(name); });
    Vrkmanager::getInstance()->ShowReward();
    for (const char* name : granted)
        engine::events().removeListeners(name);
    expect(heard == (grant != grants.end() ? grant->second : std::vector<std::string>{}));
    expect(engine::keyValueStore().getInteger(PENDING_REWARD) == 0);
}

/// What a timer tells at its first check, whatever its stored start.
void checkTimer(const StartTimer& setting) {
    const int start = engine::keyValueStore().getInteger(timerKey(setting.number));
    std::vector<int> secondsLeft;
    long long periods = 0;
    bool emptyDelivery = false;
    const engine::Handle<QXTimeRecovery> timer = engine::makeHandle<QXTimeRecovery>();
    timer->initTimer(setting.number);
    timer->addTimerCountListener([&](engine::Ref*, int seconds) { secondsLeft.push_back(seconds); });
    timer->addTimerEventListener([&](engine::Ref*, int delivered) {
        emptyDelivery = emptyDelivery || delivered <= 0;
        periods += delivered;
    });
    timer->setTimer(setting.period, setting.resetCount, setting.checkNow);
    // The clock stands still here, so the scheduled first check would come at the same second.
    if (!setting.checkNow)
        timer->checkTime();
    timer->stopTimer();

    // A start that was never stored is the clock's first second.
    const long long elapsed = start == 0 ? engine::platform().getWallClock() : secondsSince(timerKey(setting.number));
    const long long period = setting.period;
    expect(!emptyDelivery);
    expect(std::ranges::all_of(secondsLeft, [&](int seconds) { return seconds >= 1; }));
    if (elapsed < 0) {
        expect(periods == 0);
        return;
    }
    expect(periods * period <= elapsed && elapsed < (periods + 1) * period);
    expect(timer->getRemainSec() == (periods + 1) * period - elapsed);
    expect(std::ranges::all_of(secondsLeft, [&](int seconds) { return seconds <= period; }));
}

/// Each heroine's special food, as a main screen builds it: it takes the portions that have grown since the start, and
/// then keeps its start or moves it on by whole periods into the current one.
void checkSpecialFood(engine::Node& screen) {
    for (const auto& [chara, timer] :
         {std::pair(CharaType::A, QXTIMER_NO_SP_FOOD_CHARA_A), std::pair(CharaType::B, QXTIMER_NO_SP_FOOD_CHARA_B)}) {
        const std::string key = timerKey(timer);
        const int start = engine::keyValueStore().getInteger(key);
        ExpLargeButton* button = ExpLargeButton::create();
        screen.addChild(button);
        button->setChara(chara);
        const int moved = engine::keyValueStore().getInteger(key);
        if (moved == start)
            continue;
        const int intoPeriod = secondsSince(key);
        expect(intoPeriod >= 0 && intoPeriod < SEC_SP_ESA_TIME);
        const int movedOn = QXUtil::getSecondsBetween(start, moved);
        expect(start == 0 || (movedOn >= 0 && movedOn % SEC_SP_ESA_TIME == 0));
    }
}

/// What the first screen runs on the store, with a node in place of the screen.
void startFirstScreen(const std::optional<std::string>& given) {
    const engine::ValueMap before = entriesOf(given);
    auto* screen = engine::make<engine::Node>();
    InitScene::sharedInstance()->addChild(screen);
    Vrkmanager::getInstance()->registerScreen(screen, true);
    checkCooldowns(before);
    checkPendingReward(before, *screen);
    for (const StartTimer& timer : START_TIMERS)
        checkTimer(timer);
    checkSpecialFood(*screen);
}

/// The store as the start left it reads the same when it is made anew from its file.
void checkKeyValues(const std::optional<std::string>& given) {
    std::set<std::string> keys = startKeys();
    for (const auto& file : {entriesOf(given), readBack(engine::KeyValueStore::FILE_NAME).value_or(engine::ValueMap{})})
        for (const auto& entry : file)
            keys.insert(entry.first);
    const engine::KeyValueStore again(engine::files());
    for (const std::string& key : keys)
        expect(again.getInteger(key) == engine::keyValueStore().getInteger(key));
    checkKept(engine::KeyValueStore::FILE_NAME, given, given && !takenIn(given));
}

/// The game's resources from the disk, and the writable folder in memory, where a journal can be kept from being
/// removed.
class SeedFiles final : public MemoryFileSystem {
public:
    std::optional<std::string> read(const std::string& path, std::size_t limit, std::error_code& error) override {
        return path.starts_with(WRITABLE) ? MemoryFileSystem::read(path, limit, error) : disk_.read(path, limit, error);
    }
    std::error_code remove(const std::string& path) override {
        return keepsJournal && path.ends_with(JOURNAL) ? std::make_error_code(std::errc::io_error)
                                                       : MemoryFileSystem::remove(path);
    }

    bool keepsJournal = false;

private:
    engine::PosixFileSystem disk_;
};

/// The special food's button in the node's tree, or null.
const engine::Button* findSpecialFood(const engine::Node& node) {
    if (dynamic_cast<const ExpLargeButton*>(&node) != nullptr)
        for (const engine::Handle<engine::Node>& child : node.getChildren())
            if (const auto* button = dynamic_cast<const engine::Button*>(child.get()))
                return button;
    for (const engine::Handle<engine::Node>& child : node.getChildren())
        if (const engine::Button* button = findSpecialFood(*child))
            return button;
    return nullptr;
}

/// On the screen, where the running main screen shows the special food.
engine::Vec2 whereSpecialFoodShows() {
    const engine::Button* button = findSpecialFood(*engine::director().getRunningScene());
    expect(button != nullptr);
    return button->getParent()->toScene(button->getPosition());
}

void writeSeed(const std::string& folder, const std::string& name) {
    std::ofstream(folder + "/" + name, std::ios::binary) << join(memory->files);
}

/// The key-value store alone, whose few entries would otherwise be lost among the save files' many.
void writeStoreSeed(const std::string& folder, const std::string& name) {
    const std::string store = WRITABLE + std::string(engine::KeyValueStore::FILE_NAME);
    std::ofstream(folder + "/" + name, std::ios::binary) << join({{store, memory->files.at(store)}});
}

// The seeds' plays: a few seconds for each screen, and the progress of a player halfway through.
constexpr auto TO_TITLE = std::chrono::seconds(4);
constexpr auto TO_MAIN_SCREEN = std::chrono::seconds(3);
constexpr auto ON_MAIN_SCREEN = std::chrono::seconds(10);
constexpr int MID_GAME_STAGE = 6;
constexpr int MID_GAME_EVOLUTIONS = MID_GAME_STAGE - 1;
constexpr int MID_GAME_FOOD = 40;
constexpr int MID_GAME_EXPERIENCE = 120;
constexpr int FIRST_ENDING = 0;
constexpr int MUSIC_OFF = 0;
constexpr int SPECIAL_MEALS = 2;
/// The last version before the ones that brought the ad character's waits, the volumes and the notifications.
constexpr int OLD_VERSION = 2;

/// Plays a first start, a later one with progress, one from a save of an older version and one with the launch counter
/// at its end, and keeps each's files.
void writeSeeds(const std::string& folder) {
    engine::HeadlessPlatform device({.resourcePath = RESOURCE_PATH, .writablePath = WRITABLE});
    auto seedFiles = std::make_unique<SeedFiles>();
    SeedFiles* files = seedFiles.get();
    memory = files;
    device.setFileSystem(std::move(seedFiles));
    engine::Player player(device);
    const auto launchToTitle = [&] {
        expect(player.launch(engine::createApplication({.language = "en"})));
        player.wait(TO_TITLE);
    };
    const auto tapTitle = [&] {
        player.tap(engine::fromCenter());
        player.wait(TO_MAIN_SCREEN);
    };

    launchToTitle();
    tapTitle();
    player.leaveApp();
    writeSeed(folder, "first_start");

    launchToTitle();
    using enum GameDM::InitPlay;
    for (const GameDM::InitPlay flag : {FirstStory, FirstStoryOfB, Outing})
        gdm()->setInitPlay(flag, true);
    gdm()->setCharaStageNow(CharaType::A, MID_GAME_STAGE);
    gdm()->setCharaComplete(CharaType::A, FIRST_ENDING, true);
    gdm()->setEvolutionCount(MID_GAME_EVOLUTIONS);
    gdm()->setFoodNormal(MID_GAME_FOOD);
    gdm()->setExp(CharaType::A, MID_GAME_EXPERIENCE);
    gdm()->setShowNewOnList(CharaType::A, MID_GAME_STAGE - 1, true);
    gdm()->setVolumeLevelBGM(MUSIC_OFF);
    gdm()->saveDataAll();
    tapTitle();
    // Two special meals, and then a video whose reward is not yet confirmed when the player leaves.
    for (int meal = 0; meal < SPECIAL_MEALS; ++meal) {
        player.tap(whereSpecialFoodShows());
        player.wait(ON_MAIN_SCREEN);
    }
    Vrkmanager::getInstance()->JavaCallBack(static_cast<int>(Vrkmanager::Reward::SpecialFood));
    player.wait(TO_MAIN_SCREEN);
    player.leaveApp();
    writeSeed(folder, "mid_game");
    writeStoreSeed(folder, "mid_game_store");

    // A save of both files and the store whose journal stayed, as if the run had ended before it was removed.
    files->keepsJournal = true;
    gdm()->setFoodNormal(MID_GAME_FOOD + 1);
    engine::keyValueStore().stageInteger(PENDING_REWARD, 0);
    gdm()->saveDataAll();
    files->keepsJournal = false;
    writeSeed(folder, "mid_game_journal");

    // As version 2 wrote it: without what later versions brought.
    launchToTitle();
    for (const save::Key& key : {save::AD_CHARA_LONG_MAIN, save::AD_CHARA_LONG_OUT, save::VOLUME_BGM, save::VOLUME_SE,
                                 save::VOLUME_VOICE, save::NOTIFICATIONS})
        gdm()->erase(key);
    gdm()->setDBVersion(OLD_VERSION);
    gdm()->saveDataAll();
    player.kill();
    writeSeed(folder, "version_2");

    // A game started as often as its counter holds.
    launchToTitle();
    engine::keyValueStore().setInteger(LAUNCHES, std::numeric_limits<int>::max());
    tapTitle();
    player.leaveApp();
    writeStoreSeed(folder, "counted_out_store");
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* folder = std::getenv("VELLOMIRIA_SAVE_SEEDS")) {
        engine::setLogSink([](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error)
                std::fprintf(stderr, "%s\n", line.c_str());
        });
        writeSeeds(folder);
        std::exit(0);
    }
    // The pictures and tables are missing here, and each run would say so.
    engine::setLogSink([](engine::LogLevel, const std::string&) {});
    platform = new engine::HeadlessPlatform({.resourcePath = RESOURCES, .writablePath = WRITABLE});
    playsBegan = platform->getWallClock();
    // Without the tables the labels take a system font. The system's font library never frees what it reads of its
    // configuration, so that is read here, once, out of the leak checker's sight.
    __lsan_disable();
    platform->getFontSource().findSystemFont("", U'0');
    __lsan_enable();
    auto files = std::make_unique<MemoryFileSystem>();
    memory = files.get();
    platform->setFileSystem(std::move(files));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // At a second drawn from the input, so that the seconds that the files hold meet the clock at every phase of
    // their periods.
    const auto second = playsBegan + static_cast<std::int64_t>(std::hash<std::string_view>{}(input) % CLOCK_RANGE);
    platform->moveClock(static_cast<double>(second - platform->getWallClock()));
    memory->files.clear();
    for (const auto& [name, bytes] : cut(input))
        memory->files[WRITABLE + name] = bytes;
    const std::optional<std::string> journal = fileOf(JOURNAL);
    // Opening the files finishes or undoes what the journal tells, as the engine does before the store reads its file:
    // the start reads what they hold afterwards.
    {
        const RootSceneLoader application;
        const engine::Files opening(*platform, application.getFilesWrittenTogether(),
                                    application.getFilesReadAtStart());
    }
    expect(!fileOf(JOURNAL));
    const bool journalKept = fileOf(std::string(JOURNAL) + ".kept").has_value();
    checkKept(JOURNAL, journal, journal && (journalKept || !engine::parsePropertyList(*journal)));
    std::map<std::string, std::string> given;
    for (const char* name : NAMES)
        if (const std::optional<std::string> bytes = fileOf(name))
            given[name] = *bytes;
    const auto givenFile = [&](const char* name) {
        const auto found = given.find(name);
        return found != given.end() ? std::optional(found->second) : std::nullopt;
    };
    engine::Engine engine(*platform, std::make_unique<RootSceneLoader>());
    expect(engine.launch());
    engine.update(LOADING_TIME);
    expect(gdm() != nullptr);
    const std::optional<std::string> main = givenFile(MAIN_FILE);
    const std::optional<std::string> game = givenFile(GAME_FILE);
    // The game file is read after a main file with progress. Without any, the game begins anew, and the game file is
    // set aside beside the defaults that replace it.
    const std::optional<engine::ValueMap> progress = takenIn(main, GameDM::widestOf(save::File::Main));
    const bool gameRead = progress && !progress->empty();
    checkSaves(save::File::Main, MAIN_FILE, main);
    checkSaves(save::File::Game, GAME_FILE, gameRead ? game : std::nullopt);
    checkKept(MAIN_FILE, main, main && !progress);
    checkKept(GAME_FILE, game, game && (!gameRead || !takenIn(game, GameDM::widestOf(save::File::Game))));
    checkReload();
    const std::optional<std::string> keyValues = givenFile(engine::KeyValueStore::FILE_NAME);
    startFirstScreen(keyValues);
    // Going to the background writes the game file, and with it what the first screen staged in the store.
    expect(gdm()->saveGameData());
    checkKeyValues(keyValues);
    return 0;
}
