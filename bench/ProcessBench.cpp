#include <cstdio>
#include <cstring>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/Engine.h"
#include "hosts/desktop/Host.h"

// What only a fresh process shows: libraries that start, content that is read for the first time, untouched memory.
// Each run is a new orvane-host with an empty data folder.

namespace {

using namespace Engine;

/// orvane-host while it plays a script. Its log is dropped.
class HostProcess {
public:
    explicit HostProcess(std::string_view script) {
        WriteFile(_folder / "script", script);
        const std::string command = fmt::format("exec '{0}/orvane-host' --data '{1}' --script '{1}/script' 2>/dev/null",
                                                Desktop::ProgramFolder().string(), _folder.string());
        _started = std::chrono::steady_clock::now();
        _output = ::popen(command.c_str(), "re");
        if (!_output) throw IoError("orvane-host cannot be started");
    }

    ~HostProcess() {
        ::pclose(_output);
        std::filesystem::remove_all(_folder);
    }

    /// Waits for the next line of the output that has `text` in it, and gives the rest of that line.
    std::string After(std::string_view text) {
        for (char line[1024]; std::fgets(line, sizeof line, _output);) {
            if (const char* const found = std::strstr(line, std::string(text).c_str())) return found + text.size();
        }
        throw IoError(fmt::format("The script ended before '{}'", text));
    }

    double Seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - _started).count();
    }

private:
    Path _folder = std::filesystem::temp_directory_path() / fmt::format("orvane-bench-{}", ::getpid());
    std::chrono::steady_clock::time_point _started;
    std::FILE* _output;
};

/// From the start of the process to "ludra_ready".
void StartUp(benchmark::State& state) {
    for ([[maybe_unused]] const auto run : state) {
        HostProcess host("expect ludra_ready\nstats");
        host.After("ludra_ready");
        state.SetIterationTime(host.Seconds());
        state.counters["resident_MB"] = std::stod(host.After("rss_kb=")) / 1024;
    }
}

/// Plays a visit, and gives the longest frame of each of its lines in seconds.
std::vector<double> LongestFrames(const std::vector<std::string_view>& lines) {
    std::string script;
    for (const std::string_view line : lines) script.append(line).append("\nlongest\nstats\n");

    HostProcess host(script);
    std::vector<double> longest(lines.size());
    for (double& seconds : longest) seconds = std::stod(host.After("longest frame_us=")) / 1e6;
    return longest;
}

/// The longest frame of a visit, and its line. Every play does the same work, so each line counts with the best of
/// several: that leaves out the moments when the machine did something else.
void LongestFrame(benchmark::State& state, const char* visit) {
    constexpr int Plays = 7;
    const std::string script = ReadFile(Path(ORVANE_VISITS) / visit).value();
    const std::vector<std::string_view> lines = Split(script, '\n');

    for ([[maybe_unused]] const auto run : state) {
        std::vector<double> best = LongestFrames(lines);
        for (int play = 1; play < Plays; ++play) {
            std::ranges::transform(best, LongestFrames(lines), best.begin(), std::ranges::min);
        }
        const auto worst = std::ranges::max_element(best) - best.begin();
        state.SetIterationTime(best[worst]);
        state.SetLabel(fmt::format("line {}: {}", worst + 1, lines[worst]));
    }
}

void Once(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(StartUp)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(LongestFrame, Skovia, "skovia.visit")->Apply(Once);
BENCHMARK_CAPTURE(LongestFrame, Drizzet, "drizzet.visit")->Apply(Once);
BENCHMARK_CAPTURE(LongestFrame, Moraby, "moraby.visit")->Apply(Once);
BENCHMARK_CAPTURE(LongestFrame, Fennick, "fennick.visit")->Apply(Once);
BENCHMARK_CAPTURE(LongestFrame, Tandrel, "tandrel.visit")->Apply(Once);

}  // namespace
