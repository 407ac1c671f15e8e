#include "engine/core/Object.h"

#include <deque>
#include <vector>

namespace Engine {
namespace {

/// Outlives every runtime, so that a reference left over from one never comes alive in the next.
struct Counters {
    std::deque<std::uint64_t> all;
    std::vector<std::uint64_t*> unused;
};

Counters& TheCounters() {
    [[clang::no_destroy]] static Counters counters;
    return counters;
}

std::uint64_t* TakeCounter() {
    Counters& counters = TheCounters();
    if (counters.unused.empty()) return &counters.all.emplace_back(0);
    std::uint64_t* const counter = counters.unused.back();
    counters.unused.pop_back();
    return counter;
}

}  // namespace

Object::Object() : _counter(TakeCounter()) {
    _lifetime._counter = _counter;
    _lifetime._generation = *_counter;
}

Object::~Object() {
    Expire();
    TheCounters().unused.push_back(_counter);
}

void Object::Expire() {
    *_counter = _lifetime._generation + 1;
}

}  // namespace Engine
