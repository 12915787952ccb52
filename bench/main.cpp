// Measures the speed and the memory of the game against the least that SDL alone needs for the same work. Nothing here
// is a test: it prints the figures and their targets, and the exit status says whether all were met.

#include "AllocationCounter.h"
#include "BareLoop.h"
#include "BenchPlatform.h"
#include "FigureTable.h"
#include "GameRun.h"
#include "NodesApplication.h"
#include "ProcessMemory.h"
#include "config/Text.h"
#include "core/ParamLoader.h"
#include "engine/Services.h"
#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "platform/png/Png.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <span>

using namespace engine;

namespace {

constexpr const char* CHARACTER_LIST = "main_ui_menu_data1.png";
constexpr const char* CLOSE = "pb_close.png";
constexpr const char* OUTING = "main_ui_out.png";
constexpr double LOADING_PASS_TIME = 0.2;
constexpr double QUIET_TIME = 2;
constexpr int FRAMES = 600;
constexpr int OPENINGS = 20;
constexpr int LOADINGS = 5;
constexpr int FEW_NODES = 1'000;
constexpr int MANY_NODES = 10'000;
constexpr int SCENE_CHANGES = 1'000;
constexpr int WARM_UP_CHANGES = 20;
/// Enough that the heroine rests at one of them, all but surely.
constexpr std::size_t COMPARED_RETURNS = 25;
constexpr double FRAME_MILLISECONDS = 1000.0 / 60;
/// What the allocator keeps back from one measurement to the next.
constexpr double MEMORY_NOISE = 1;

BenchPlatform* bench = nullptr;
std::vector<std::string> loadedPictures;

HeadlessPlatform::Settings deviceSettings(const std::string& folder) {
    return {.resourcePath = RESOURCE_PATH, .writablePath = folder + "/"};
}

std::string homeCaption() {
    return text(Text::Home);
}

void goOutAndHome(GameRun& game) {
    game.tap(OUTING);
    game.settleQuickly();
    game.tap(homeCaption());
    game.settleQuickly();
}

void mainScreenFrame(benchmark::State& state) {
    const auto game = GameRun::toMainScreen(*bench);
    game->wait(QUIET_TIME);
    for (auto _ : state)
        game->frame();
    const DrawList& list = director().draw();
    state.counters["quads"] = static_cast<double>(list.getVertices().size() / DrawList::VERTICES_PER_QUAD);
    state.counters["batches"] = static_cast<double>(list.getBatches().size());
}

void bareFrame(benchmark::State& state) {
    BareLoop loop(bench->getSdlRenderer(), RESOURCE_PATH);
    for (auto _ : state) {
        loop.frame();
        bench->finishDrawing();
    }
}

/// From the launch until the title is on its way, with every picture that the game decodes on the way.
void loadingPass(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        GameRun::writeSavedGame(*bench, {});
        auto game = std::make_unique<GameRun>(*bench, createApplication({.language = "en"}));
        bench->recordPictures();
        state.ResumeTiming();
        game->launch();
        for (double passed = 0; passed < LOADING_PASS_TIME; passed += GameRun::FRAME)
            game->update();
        bench->finishDrawing();
        state.PauseTiming();
        loadedPictures = bench->takeRecordedPictures();
        game.reset();
        state.ResumeTiming();
    }
    state.counters["pictures"] = static_cast<double>(loadedPictures.size());
}

void decodingAndUploading(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<Handle<Texture>> textures;
        for (const std::string& bytes : loadedPictures)
            if (const std::optional<Image> image = decodePng(bytes))
                textures.push_back(bench->getRenderer().createTexture(*image));
        bench->finishDrawing();
        state.PauseTiming();
        textures.clear();
        state.ResumeTiming();
    }
}

void treeWalk(benchmark::State& state) {
    GameRun run(*bench, std::make_unique<NodesApplication>(static_cast<int>(state.range(0))));
    run.launch();
    run.update();
    for (auto _ : state) {
        run.update();
        benchmark::DoNotOptimize(director().draw().getVertices().data());
    }
}

/// The tap on the button, and the first frame of the popup.
void openingCharacterList(benchmark::State& state) {
    const auto game = GameRun::toMainScreen(*bench, {.endings = {1, 2, 3}});
    for (auto _ : state) {
        game->tap(CHARACTER_LIST);
        game->frame();
        state.PauseTiming();
        game->settle();
        game->tap(CLOSE);
        game->settle();
        state.ResumeTiming();
    }
}

void mainScreenAllocations(benchmark::State& state) {
    const auto game = GameRun::toMainScreen(*bench);
    game->wait(QUIET_TIME);
    std::vector<std::size_t> counts;
    counts.reserve(FRAMES);
    for (auto _ : state) {
        const AllocationCounter allocations;
        game->frame();
        counts.push_back(allocations.getCount());
    }
    std::ranges::sort(counts);
    state.counters["fewest"] = static_cast<double>(counts.front());
    state.counters["median"] = static_cast<double>(counts[counts.size() / 2]);
    state.counters["most"] = static_cast<double>(counts.back());
}

double residentAfterTrim() {
    malloc_trim(0);
    return memory::resident();
}

/// The live objects after each return home. Their number varies by a few from one return to the next, with what the
/// heroine happens to be doing at that moment: walking takes one action more than resting.
std::vector<double> liveObjectsAtEachReturn(GameRun& game) {
    std::vector<double> counts;
    counts.reserve(SCENE_CHANGES / 2);
    for (int change = 0; change < SCENE_CHANGES; change += 2) {
        goOutAndHome(game);
        counts.push_back(static_cast<double>(Ref::getLiveCount()));
    }
    return counts;
}

void sceneChanges(benchmark::State& state) {
    const auto game = GameRun::toMainScreen(*bench);
    for (int change = 0; change < WARM_UP_CHANGES; change += 2)
        goOutAndHome(*game);
    const double residentBefore = residentAfterTrim();
    std::vector<double> counts;
    for (auto _ : state)
        counts = liveObjectsAtEachReturn(*game);
    state.counters["memory"] = residentAfterTrim() - residentBefore;
    // The fewest of the first returns against the fewest of the last: a moment's animations weigh in neither, and an
    // object that stays behind from any return before the last ones shows.
    const std::span all(counts);
    state.counters["objects"] =
        std::ranges::min(all.last(COMPARED_RETURNS)) - std::ranges::min(all.first(COMPARED_RETURNS));
}

void registerBenchmarks() {
    const auto unit = benchmark::kMillisecond;
    benchmark::RegisterBenchmark("BareFrame", bareFrame)->Iterations(FRAMES)->MeasureProcessCPUTime()->Unit(unit);
    benchmark::RegisterBenchmark("MainScreenFrame", mainScreenFrame)
        ->Iterations(FRAMES)
        ->MeasureProcessCPUTime()
        ->Unit(unit);
    benchmark::RegisterBenchmark("LoadingPass", loadingPass)->Iterations(LOADINGS)->UseRealTime()->Unit(unit);
    benchmark::RegisterBenchmark("DecodingAndUploading", decodingAndUploading)
        ->Iterations(LOADINGS)
        ->UseRealTime()
        ->Unit(unit);
    benchmark::RegisterBenchmark("TreeWalk", treeWalk)->Arg(FEW_NODES)->Arg(MANY_NODES)->Iterations(FRAMES)->Unit(unit);
    benchmark::RegisterBenchmark("OpeningCharacterList", openingCharacterList)
        ->Iterations(OPENINGS)
        ->UseRealTime()
        ->Unit(unit);
    benchmark::RegisterBenchmark("MainScreenAllocations", mainScreenAllocations)->Iterations(FRAMES)->Unit(unit);
    benchmark::RegisterBenchmark("SceneChanges", sceneChanges)->Iterations(1)->Unit(unit);
}

struct Peaks {
    double bare = std::numeric_limits<double>::quiet_NaN();
    double game = std::numeric_limits<double>::quiet_NaN();
};

/// The peaks take two runs of their own, which a run of chosen benchmarks leaves out.
bool runsEveryBenchmark() {
    const std::string filter = benchmark::GetBenchmarkFilter();
    return filter.empty() || filter == "." || filter == "all";
}

/// Each in a process of its own, as the game and the bare loop would be.
Peaks measurePeaks(const std::string& folder) {
    const auto bareRun = [&folder] {
        startOffscreenVideo();
        BenchPlatform platform(deviceSettings(folder));
        BareLoop loop(platform.getSdlRenderer(), RESOURCE_PATH);
        for (int frame = 0; frame < FRAMES; ++frame) {
            loop.frame();
            platform.finishDrawing();
        }
    };
    const auto gameRun = [&folder] {
        startOffscreenVideo();
        BenchPlatform platform(deviceSettings(folder));
        bench = &platform;
        const auto game = GameRun::toMainScreen(platform, {.endings = {1, 2, 3}});
        game->wait(QUIET_TIME);
        game->tap(CHARACTER_LIST);
        game->settle();
        game->tap(CLOSE);
        game->settle();
        goOutAndHome(*game);
    };
    return {memory::peakOf(bareRun), memory::peakOf(gameRun)};
}

void addFigures(FigureTable& table, const Peaks& peaks) {
    table.add({"CPU for a main-screen frame, against a bare SDL loop", table.time("MainScreenFrame"),
               table.time("BareFrame"), "ms", 1.1, "1.1 x or less"});
    table.add({"the loading pass, against decoding and uploading alone", table.time("LoadingPass"),
               table.time("DecodingAndUploading"), "ms", 1.25, "1.25 x or less"});
    table.add({"update and tree walk at 10,000 nodes, against 1,000", table.time("TreeWalk/10000"),
               table.time("TreeWalk/1000"), "ms", 12, "12 x or less"});
    table.add({"opening the character list, against 1/60 s", table.time("OpeningCharacterList"), FRAME_MILLISECONDS,
               "ms", 2, "2 x or less"});
    table.add({"allocations of ours in the quietest main-screen frame",
               table.counter("MainScreenAllocations", "fewest"), 0, "", 0, "0"});
    const std::string bare = std::isnan(peaks.bare) ? "" : " (" + std::to_string(static_cast<int>(peaks.bare)) + " MB)";
    table.add({"peak memory above the bare loop's" + bare, peaks.game - peaks.bare, 0, "MB", 150, "150 MB or less"});
    table.add({"growth of memory over 1,000 scene changes", table.counter("SceneChanges", "memory"), 0, "MB",
               MEMORY_NOISE, "none (1 MB)"});
    table.add({"growth of live objects over 1,000 scene changes", table.counter("SceneChanges", "objects"), 0, "", 0,
               "none"});
}

}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::string folder = std::filesystem::temp_directory_path() / "vellomiria-bench-XXXXXX";
    if (mkdtemp(folder.data()) == nullptr)
        return EXIT_FAILURE;
    const bool measuresPeaks = runsEveryBenchmark();
    const Peaks peaks = measuresPeaks ? measurePeaks(folder) : Peaks{};
    // A peak that was to be measured and was not misses its target, rather than showing as not run.
    const bool peaksMeasured = !measuresPeaks || (!std::isnan(peaks.bare) && !std::isnan(peaks.game));

    startOffscreenVideo();
    bool allMet = false;
    {
        BenchPlatform platform(deviceSettings(folder));
        bench = &platform;
        registerBenchmarks();
        FigureTable table;
        benchmark::RunSpecifiedBenchmarks(&table);
        addFigures(table, peaks);
        allMet = table.print() && peaksMeasured;
        benchmark::Shutdown();
    }
    SDL_Quit();
    std::filesystem::remove_all(folder);
    return allMet ? EXIT_SUCCESS : EXIT_FAILURE;
}
