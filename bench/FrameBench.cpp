#include <sstream>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "bench/Allocations.h"
#include "engine/Engine.h"
#include "hosts/desktop/script/Script.h"
#include "shell/Module.h"

// Whole frames of the module on the shipped content, undrawn: the phone, the AR layer, the game and its UI.

namespace {

using namespace Engine;

struct Game {
    const char* code;
    /// Its settings asset, and what is laid over that.
    const char* settings;
    std::string overlay;
    /// The lines of a visit that lead from its start panel to the moment that is measured.
    const char* wayIn;
};

/// A game that has been brought to its moment. The log is kept quiet, but for what goes wrong.
class Session {
public:
    explicit Session(const Game& game) {
        Log::SetSink([](Log::Level level, std::string_view text) {
            if (level == Log::Level::Error) Log::WriteToStandardError(level, text);
        });
        WriteFile(_folder / fmt::format("content/Resources/Config/{}.json", game.settings), game.overlay);
        _host.emplace(Desktop::HostOptions{.phone = {_folder / "data", Desktop::ProgramFolder(), _folder / "content"},
                                           .firstScene = Main::Scripts::BootScene,
                                           .templateCode = game.code,
                                           .print = [](std::string_view) {}});
        Play(fmt::format("expect app_ready\n tap StartButton\n {}\n wait 2", game.wayIn));
    }

    ~Session() {
        _host.reset();
        std::filesystem::remove_all(_folder);
    }

    void Play(const std::string& script) {
        std::istringstream lines(script);
        Desktop::PlayScript(*_host, lines);
    }

    void Frame() { _host->RunFrame(Desktop::Host::FrameTime); }

private:
    Path _folder = std::filesystem::temp_directory_path() / fmt::format("orvane-bench-{}", ::getpid());
    std::optional<Desktop::Host> _host;
};

/// "allocations" counts those of all the measured frames together, so that a rare one shows.
void SteadyFrame(benchmark::State& state, const Game& game) {
    Session session(game);
    std::uint64_t allocations = 0;
    for ([[maybe_unused]] const auto frame : state) {
        const std::uint64_t before = Bench::Allocations();
        session.Frame();
        allocations += Bench::Allocations() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}

/// The settings of a round that outlasts any measurement.
std::string LongRound(std::int64_t baseUnits = 100) {
    return fmt::format(
        R"({{"GameLength": {{"defaultValue": 86400}}, "BaseNumberOfUnitsToSpawn": {{"defaultValue": {}}}}})",
        baseUnits);
}

void SkoviaFrame(benchmark::State& state) {
    constexpr int AddedInRound1 = 3;
    const std::int64_t birds = state.range(0);
    SteadyFrame(state, {"snapquest", "SkoviaExperienceData", LongRound(birds - AddedInRound1), "wait 3.5"});
    state.counters["per_bird"] = {static_cast<double>(birds),
                                  benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}

BENCHMARK(SkoviaFrame)->ArgName("birds")->Arg(103)->Arg(1003)->Arg(4003)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(SteadyFrame, Drizzet, {"drzzt", "DrizzetExperienceData", LongRound(), "until Reticle"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SteadyFrame, Moraby, {"morbnet", "MorabyExperienceData", LongRound(), "wait 4"})
    ->Unit(benchmark::kMicrosecond);
// A fox is rigged when it first comes out, so all of them get the time to.
BENCHMARK_CAPTURE(SteadyFrame, Fennick, {"lurkfind", "WhackAMoleSettingsData", R"({"roundTimer": 86400})", "wait 120"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SteadyFrame, Tandrel, {"tndrel", "TandrelExperienceData", "{}", "until ReadyHint"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
