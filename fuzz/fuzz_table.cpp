// The tables of texts and stage values: whatever a table holds, each reader gives what it promises, and a list has one
// entry at least. Every table is the input; the saves are empty.

#include "MemoryFileSystem.h"
#include "RootSceneLoader.h"
#include "core/GameDM.h"
#include "core/InitScene.h"
#include "core/ParamLoader.h"
#include "engine/Engine.h"
#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "framework/QXFileLineReader.h"
#include "platform/headless/HeadlessPlatform.h"

#include <cstdlib>

namespace {

// Both the engine's resource path and the prefix that read() tests, so "/fuzz/db_text" yields the
// input while "/fuzz/saves/" goes to the base class.
constexpr const char* RESOURCES = "/fuzz/";
constexpr int STAGES[] = {0, 1, 2, 11, 15, 16};
// Inclusive: the loop over texts runs from 0 to 97, which is 98 calls.
constexpr int LAST_TEXT = 97;

class Tables final : public MemoryFileSystem {
public:
    std::string table;

    std::optional<std::string> read(const std::string& path, std::size_t limit, std::error_code& error) override {
        if (!path.starts_with(std::string(RESOURCES) + "db_"))
            return MemoryFileSystem::read(path, limit, error);
        // The caller may pass in a code that still holds an earlier failure, which would make this
        // read look failed.
        error.clear();
        return table;
    }
};

engine::HeadlessPlatform* platform = nullptr;
// Does not own: the platform holds the file system, and is never deleted, so the pointer stays
// valid for every run.
Tables* tables = nullptr;

void readAll(CharaType chara) {
    using namespace ParamLoader;
    for (const int stage : STAGES) {
        expect(!getStoryTextList(chara, stage).empty());
        expect(!getSerifText(chara, stage).empty());
        // Nothing is expected of this result or the next ones; the calls only have to come back,
        // whatever the table holds.
        getStoryText(chara, stage);
        getEvolutionName(chara, stage);
        for (const StageMain key : {StageMain::Background, StageMain::MaxExp, StageMain::Walks})
            getStageMainNumber(chara, key, stage);
    }
    for (const ForkText key : {ForkText::Question, ForkText::Answers, ForkText::Story})
        expect(!getForkText(chara, key).empty());
    for (const int ending : {1, 2, 3})
        expect(!getEnding(chara, ending, false).empty());
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The pictures and atlases are missing here, and each run would say so.
    engine::setLogSink([](engine::LogLevel, const std::string&) {});
    platform = new engine::HeadlessPlatform({.resourcePath = RESOURCES, .writablePath = "/fuzz/saves/"});
    auto files = std::make_unique<Tables>();
    // Taken before the move below, which leaves files null.
    tables = files.get();
    platform->setFileSystem(std::move(files));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ParamLoader;
    // Must come before the engine exists, as whatever it reads from then on is this table.
    tables->table.assign(reinterpret_cast<const char*>(data), size);
    // Drops what an earlier input left behind, so that a run depends on its own input alone.
    tables->files.clear();
    // Each run caches the tables that it reads.
    engine::Engine engine(*platform, std::make_unique<RootSceneLoader>());
    if (!engine.launch())
        std::abort();
    engine.update(LOADING_TIME);
    // The readers below run only once launch and one update have brought this object into being.
    expect(gdm() != nullptr);
    QXFileLineReader("db_text");
    readAll(CharaType::A);
    readAll(CharaType::B);
    for (int line = 0; line <= LAST_TEXT; ++line)
        text(static_cast<Text>(line), line);
    for (const int stage : STAGES) {
        getStageOut(StageOut::Music, stage);
        getEsaName(stage);
        getOpeningImage(stage);
    }
    expect(!getEnding(CharaType::A, 1, true).empty());
    expect(!getOpening().empty() && !getEsaText().empty() && !getHelpText().empty() && !getHelpImage().empty());
    getFontName();
    return 0;
}
