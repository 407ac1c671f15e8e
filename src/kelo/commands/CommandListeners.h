#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <typeinfo>
#include <vector>

#include "kelo/commands/ICommand.h"
#include "kelo/events/Delegate.h"

namespace Orvane::Kelo::Core::CommandPattern {

/// Listeners for commands, each for one exact class and there at most once.
class CommandListeners {
public:
    template <class TCommand>
    void Add(const Delegate<TCommand&>& listener) {
        if (std::ranges::any_of(_entries, Is(listener))) return;
        _entries.push_back({listener, [listener](ICommand& command) {
                                if (typeid(command) == typeid(TCommand)) listener(static_cast<TCommand&>(command));
                            }});
    }

    template <class TCommand>
    void Remove(const Delegate<TCommand&>& listener) {
        std::erase_if(_entries, Is(listener));
    }

    /// Tells those that are there now, in the order they were added.
    void Tell(ICommand& command) const {
        for (const Entry& entry : std::vector(_entries)) entry.hear(command);
    }

private:
    struct Entry {
        std::any listener;
        std::function<void(ICommand&)> hear;
    };

    template <class Listener>
    static auto Is(const Listener& listener) {
        return [&listener](const Entry& entry) {
            const Listener* const held = std::any_cast<Listener>(&entry.listener);
            return held && *held == listener;
        };
    }

    std::vector<Entry> _entries;
};

}  // namespace Orvane::Kelo::Core::CommandPattern
