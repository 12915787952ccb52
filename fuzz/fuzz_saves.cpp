// The save files and the key-value store, as the root scene loads them at every start. Whatever they hold, GameDM gives
// every entry within its range. The start writes both save files back as property lists in which each entry of the
// game holds a number within range, or what it held before, and which give the same again when they are loaded. A file
// that cannot be read is set aside byte for byte, and no other is. The key-value store reads the same when it is made
// anew.
//
// An input is the files joined by newlines, each after a line "%%%% NAME", where NAME is WQ_data_main, WQ_data_game or
// key_values.plist. A file that has no such line is absent. When VELLOMIRIA_SAVE_SEEDS names a folder, the target
// instead plays the game a little from a first start, writes what it saved in this form into that folder, and exits.

#include "MemoryFileSystem.h"
#include "RootSceneLoader.h"
#include "config/Constants.h"
#include "core/GameDM.h"
#include "core/InitScene.h"
#include "engine/Engine.h"
#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/PropertyList.h"
#include "engine/scene/Director.h"
#include "framework/QXUtil.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/Player.h"
#include "platform/posix/PosixFileSystem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace {

constexpr const char* RESOURCES = "/fuzz/";
constexpr const char* WRITABLE = "/fuzz/saves/";
constexpr std::string_view MARK = "%%%% ";
constexpr const char* MAIN_FILE = "WQ_data_main";
constexpr const char* GAME_FILE = "WQ_data_game";
constexpr const char* NAMES[] = {MAIN_FILE, GAME_FILE, engine::KeyValueStore::FILE_NAME};

/// The entries of the key-value store that the game reads. Any number does for each: start seconds wrap, counters
/// saturate, and a pending reward outside the host's codes is none.
std::vector<std::string> storedIntegers() {
    std::vector<std::string> keys{"GameTime",      "InfoCharaStartTime", "ItemStartTime",
                                  "TalkStartTime", "ExpStartTime",       "PendingReward"};
    for (const int timer : {QXTIMER_NO_OUT_ESA, QXTIMER_NO_SP_FOOD_CHARA_A, QXTIMER_NO_SP_FOOD_CHARA_B,
                            QXTIMER_NO_MOVIE_MAIN, QXTIMER_NO_MOVIE_SHOP, QXTIMER_NO_INFO_MAIN, QXTIMER_NO_INFO_OUT,
                            QXTIMER_EXPL_RECOVER, QXTIMER_NO_ADCHARA_MAIN, QXTIMER_NO_ADCHARA_OUT})
        keys.push_back("TimeNo" + std::to_string(timer));
    return keys;
}

engine::HeadlessPlatform* platform = nullptr;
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

bool isReadable(const std::optional<std::string>& file) {
    return file && engine::parsePropertyList(*file);
}

/// A file is set aside byte for byte when it must be, and else stays where it was.
void checkKept(const char* name, const std::optional<std::string>& given, bool setAside) {
    const auto kept = memory->files.find(WRITABLE + std::string(name) + ".kept");
    expect(setAside ? kept != memory->files.end() && kept->second == *given : kept == memory->files.end());
}

void checkKeyValues(const std::optional<std::string>& given) {
    const engine::KeyValueStore again(engine::files());
    for (const std::string& key : storedIntegers())
        expect(again.getInteger(key) == engine::keyValueStore().getInteger(key));
    checkKept(engine::KeyValueStore::FILE_NAME, given, given && !isReadable(given));
}

/// The game's resources from the disk, and the writable folder in memory.
class SeedFiles final : public MemoryFileSystem {
public:
    std::optional<std::string> read(const std::string& path) override {
        return path.starts_with(WRITABLE) ? MemoryFileSystem::read(path) : disk_.read(path);
    }

private:
    engine::PosixFileSystem disk_;
};

void writeSeed(const std::string& folder, const std::string& name) {
    std::ofstream(folder + "/" + name, std::ios::binary) << join(memory->files);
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
/// The last version before the ones that brought the ad character's waits, the volumes and the notifications.
constexpr int OLD_VERSION = 2;

/// Plays a first start, a later one with progress, and one from a save of an older version, and keeps each's files.
void writeSeeds(const std::string& folder) {
    engine::HeadlessPlatform device({.resourcePath = RESOURCE_PATH, .writablePath = WRITABLE});
    auto files = std::make_unique<SeedFiles>();
    memory = files.get();
    device.setFileSystem(std::move(files));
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
    player.wait(ON_MAIN_SCREEN);
    player.leaveApp();
    writeSeed(folder, "mid_game");

    // As version 2 wrote it: without what later versions brought.
    launchToTitle();
    for (const save::Key& key : {save::AD_CHARA_LONG_MAIN, save::AD_CHARA_LONG_OUT, save::VOLUME_BGM, save::VOLUME_SE,
                                 save::VOLUME_VOICE, save::NOTIFICATIONS})
        gdm()->erase(key);
    gdm()->setDBVersion(OLD_VERSION);
    gdm()->saveDataAll();
    player.kill();
    writeSeed(folder, "version_2");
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
    auto files = std::make_unique<MemoryFileSystem>();
    memory = files.get();
    platform->setFileSystem(std::move(files));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::map<std::string, std::string> given = cut({reinterpret_cast<const char*>(data), size});
    const auto givenFile = [&](const char* name) {
        const auto found = given.find(name);
        return found != given.end() ? std::optional(found->second) : std::nullopt;
    };
    memory->files.clear();
    for (const auto& [name, bytes] : given)
        memory->files[WRITABLE + name] = bytes;
    engine::Engine engine(*platform, std::make_unique<RootSceneLoader>());
    expect(engine.launch());
    engine.update(LOADING_TIME);
    expect(gdm() != nullptr);
    const std::optional<std::string> main = givenFile(MAIN_FILE);
    const std::optional<std::string> game = givenFile(GAME_FILE);
    // The game file is read after a main file with progress. Without any, the game begins anew, and the game file is
    // set aside beside the defaults that replace it.
    const std::optional<engine::ValueMap> progress = main ? engine::parsePropertyList(*main) : std::nullopt;
    const bool gameRead = progress && !progress->empty();
    checkSaves(save::File::Main, MAIN_FILE, main);
    checkSaves(save::File::Game, GAME_FILE, gameRead ? game : std::nullopt);
    checkKept(MAIN_FILE, main, main && !progress);
    checkKept(GAME_FILE, game, game && (!gameRead || !isReadable(game)));
    checkReload();
    checkKeyValues(givenFile(engine::KeyValueStore::FILE_NAME));
    return 0;
}
