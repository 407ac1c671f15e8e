/*
 * Gathers what reaches the library in short lists and running totals, and gives it out as JSON.
 * The lists hold only the latest entries, while the counts cover everything since loading.
 */
#include "sim/kelo/Profile.h"

#include <fstream>
#include <numeric>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Sim::Kelo {
namespace {

constexpr std::size_t EntriesKept = 64;

template <class T>
void Keep(std::deque<T>& latest, T entry) {
    // The 65th entry pushes out the first, so memory stays bounded.
    latest.push_back(std::move(entry));
    if (latest.size() > EntriesKept) latest.pop_front();
}

}  // namespace

void Profile::AddCall(std::string_view entryPoint) {
    Keep(_calls, std::string(entryPoint));
}

void Profile::AddConfiguration(std::string name, std::string settings) {
    Keep(_configurations, {std::move(name), std::move(settings)});
}

void Profile::AddFailure(std::string text) {
    Keep(_failures, std::move(text));
}

void Profile::AddTick(std::chrono::nanoseconds took) {
    ++_ticks;
    // Ticks without timing are counted too, so the time divided by the ticks is an average only if
    // timing was always on.
    if (isTiming) _tickTime += took;
}

void Profile::AddFrame(std::string_view format, std::uint32_t width, std::uint32_t height,
                       std::span<const std::uint8_t> bytes) {
    ++_frames;
    // The pixels are not kept, only their sum, which starts as 64 bits so that 200 and 100 make
    // 300. The format is kept as a view, so its text must last, as a literal does.
    _lastFrame = {format, width, height, std::accumulate(bytes.begin(), bytes.end(), std::uint64_t{0})};
}

std::string Profile::ToJson() const {
    nlohmann::json configurations = nlohmann::json::array();
    for (const auto& [name, settings] : _configurations) {
        configurations.push_back({{"name", name}, {"settings", settings}});
    }
    const nlohmann::json lastFrame = {{"format", _lastFrame.format},
                                      {"width", _lastFrame.width},
                                      {"height", _lastFrame.height},
                                      {"byteSum", _lastFrame.byteSum}};
    const nlohmann::json profile = {
        {"calls", _calls},       {"configurations", configurations},     {"failures", _failures},
        {"ticks", _ticks},       {"tickNanoseconds", _tickTime.count()}, {"frames", _frames},
        {"lastFrame", lastFrame}};
    // The JSON is a single line. Invalid UTF-8 in a text is replaced, where the default would be
    // to throw.
    return profile.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Profile::WriteTo(const std::string& fileName) const {
    std::ofstream file(fileName);
    // std::endl flushes, so a failed write shows in this test, as does a file that did not open.
    if (!(file << ToJson() << std::endl)) throw std::runtime_error("cannot write " + fileName);
}

}  // namespace Sim::Kelo
