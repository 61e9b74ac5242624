// Measures the real game, played by the playtest driver and drawn at 540 x 960 by whatever GL the machine has.

#include <chrono>
#include <fstream>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/PeakLimiter.h"
#include "engine/platform/Assets.h"
#include "engine/scene/SceneLoader.h"
#include "frame/shared/SceneIndex.h"
#include "playtest/players/Autoplayer.h"
#include "playtest/players/RaceDriver.h"
#include "race/flow/RaceManager.h"

namespace vantorq {
namespace {

constexpr double kMegabyte = 1024 * 1024;

template <class Work>
double Milliseconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

double ResidentMegabytes() {
    double size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE) / kMegabyte;
}

double MegabytesOnDisk() {
    double bytes = std::filesystem::file_size(Assets::Path("../vantorq"));
    for (const auto& file : std::filesystem::recursive_directory_iterator(Assets::Path(""))) {
        if (file.is_regular_file()) bytes += file.file_size();
    }
    return bytes / kMegabyte;
}

std::filesystem::path DataFolder() {
    return std::filesystem::temp_directory_path() / fmt::format("vantorq-bench-{}", getpid());
}

/// One game serves all the measurements, each of which goes on from where the last one left it.
std::optional<Playtest> game;

void StartGame() {
    game.emplace(Options{.launch = {.dataFolder = DataFolder()}});
}

/// The game as the last measurement left it, or a new one where a filter leaves out the first measurement.
Playtest& Game() {
    if (!game) StartGame();
    return *game;
}

bool Always() {
    return true;
}

/// Draws every frame for as long as it lives, and reports how those went that `counts` takes, asked after each one's
/// simulation.
class FrameMeter {
public:
    explicit FrameMeter(benchmark::State& state, bool (*counts)() = Always) : state_(state), counts_(counts) {
        game->Draw();
        game->aroundFrame = [this](const std::function<void()>& simulate) {
            FrameStats frame;
            const double simulated = Milliseconds(simulate);
            const bool counted = counts_();
            const double drawn = Milliseconds([&] { frame = game->Draw(); });
            if (!counted) return;
            most_ = {std::max(most_.drawCalls, frame.drawCalls), std::max(most_.triangles, frame.triangles)};
            times_.push_back(simulated + drawn);
        };
    }

    ~FrameMeter() {
        game->aroundFrame = {};
        state_.SetIterationTime(Median(times_) / 1000);
        state_.counters = {
            {"worst_ms", std::ranges::max(times_)}, {"draw_calls", most_.drawCalls}, {"triangles", most_.triangles}};
    }

private:
    benchmark::State& state_;
    bool (*counts_)();
    std::vector<double> times_;
    FrameStats most_;
};

bool HasRaceBegun() {
    return RaceManager::instance && RaceManager::instance->hasRacePreStarted;
}

void FirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        StartGame();
        game->Frame();
        game->Draw();
    }
    state.counters["MB_on_disk"] = MegabytesOnDisk();
}

void MedianMergeFrame(benchmark::State& state) {
    constexpr int kPurchases = 16;
    Autoplayer(Game()).PlayTo(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const FrameMeter meter(state);
        for (int i = 0; i < kPurchases; ++i) {
            if (game->See().CanPress("buy")) game->Click("buy");
            game->Run(0.4f);
        }
    }
}

void MedianRaceFrame(benchmark::State& state) {
    Autoplayer(Game()).PlayTo(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const FrameMeter meter(state, HasRaceBegun);
        Autoplayer(Game()).PlayToRace();
        RaceDriver(*game).Drive();
    }
}

void RaceWithoutDrawing(benchmark::State& state) {
    Autoplayer(Game()).PlayTo(static_cast<int>(state.range(0)));
    Autoplayer(Game()).PlayToRace();
    double spent = 0, played = 0;
    game->aroundFrame = [&](const std::function<void()>& simulate) {
        spent += Milliseconds(simulate) / 1000;
        played += game->FrameSeconds();
    };
    for (auto _ : state) RaceDriver(*game).Drive();
    game->aroundFrame = {};
    state.counters["x_real_time"] = played / spent;
}

void MedianSceneLoad(benchmark::State& state) {
    constexpr int kLoads = 100, kLoadsToWarmUp = 10;
    Autoplayer(Game()).PlayTo(static_cast<int>(state.range(0)));
    std::vector<double> times;
    for (auto _ : state) {
        for (int load = 1; load <= kLoads; ++load) {
            SceneLoader::Load(SceneIndex::kGame);
            times.push_back(Milliseconds([] { game->Frame(); }));
            game->Run(0.5f);
            game->Draw();
            if (load == kLoadsToWarmUp || load == kLoads)
                state.counters[fmt::format("MB_after_{}_loads", load)] = ResidentMegabytes();
        }
        state.SetIterationTime(Median(times) / 1000);
    }
}

/// The speaker's thread limits the mix as it plays: what a second of a loud mix costs it.
void LimitASecondOfSound(benchmark::State& state) {
    PeakLimiter limiter({.sampleRate = kSampleRate, .ceiling = 0.88f});
    std::vector<float> loud(2 * kSampleRate);
    for (size_t i = 0; i < loud.size(); ++i) loud[i] = 1.5f * std::sin(static_cast<float>(i) * 0.03f);
    for (auto _ : state) {
        std::vector<float> frames = loud;
        limiter.Process(frames);
        benchmark::DoNotOptimize(frames.data());
    }
}

/// `level` is where the game is played to first.
void Measure(const char* name, void (*measure)(benchmark::State&), int level) {
    auto* entry = benchmark::RegisterBenchmark(name, measure)->ArgName("level")->Arg(level)->Iterations(1);
    entry->Unit(benchmark::kMillisecond);
    std::string_view(name).starts_with("Median") ? entry->UseManualTime() : entry->UseRealTime();
}

}  // namespace
}  // namespace vantorq

int main(int argc, char** argv) {
    using namespace vantorq;
    benchmark::Initialize(&argc, argv);

    constexpr int kDesignedLevels = 20, kMergeLevel = 15;
    Measure("FirstFrame", FirstFrame, 1);
    // Every designed race, drawn, and the merge screen once its board is busy.
    for (int level = 1; level <= kDesignedLevels; ++level) {
        if (level == kMergeLevel) Measure("MedianMergeFrame", MedianMergeFrame, level);
        if (level == kDesignedLevels) Measure("MedianSceneLoad", MedianSceneLoad, level);
        Measure("MedianRaceFrame", MedianRaceFrame, level);
    }
    // A race run past the designed levels, undrawn.
    Measure("RaceWithoutDrawing", RaceWithoutDrawing, kDesignedLevels + 1);
    benchmark::RegisterBenchmark("LimitASecondOfSound", LimitASecondOfSound)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();

    game.reset();
    std::filesystem::remove_all(DataFolder());
}
