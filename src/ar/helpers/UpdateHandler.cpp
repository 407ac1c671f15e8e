/*
 * Keeps additions and removals in waiting lists, so a callback that registers or unregisters does
 * not alter the list being run. `Update` adds, then removes, then calls what is left in order of
 * registration.
 */
#include "ar/helpers/UpdateHandler.h"

namespace Orvane::AR {

void UpdateHandler::RegisterWithUpdateCallback(Callback callback) {
    // A callback that is waiting to be removed still counts as registered until the next `Update`.
    if (std::ranges::count(_updateAddList, callback) > 0 || std::ranges::count(_updateList, callback) > 0) {
        throw ArgumentError(fmt::format("Updater::RegisterWithUpdateCallback: already contains '{}:{}'",
                                        TypeName(*callback._targetType), FullTypeName(*callback._methodType)));
    }
    _updateAddList.push_back(std::move(callback));
}

void UpdateHandler::UnregisterFromUpdateCallback(Callback callback) {
    _updateRemovalList.push_back(std::move(callback));
}

void UpdateHandler::Update() {
    AddUpdates();
    RemoveUpdates();
    RunUpdateList();
}

void UpdateHandler::AddUpdates() {
    std::ranges::move(_updateAddList, std::back_inserter(_updateList));
    _updateAddList.clear();
}

void UpdateHandler::RemoveUpdates() {
    // Comes after the additions, so a callback registered and unregistered between two updates is
    // not called. One that is not in the list is ignored.
    for (const Callback& callback : _updateRemovalList) std::erase(_updateList, callback);
    _updateRemovalList.clear();
}

// The size is read again in each round, so clearing the list from a callback ends the loop.
void UpdateHandler::RunUpdateList() {
    // A callback may clear the list, so it is called through a copy.
    for (std::size_t i = 0; i < _updateList.size(); ++i) std::function<void()>(_updateList[i]._call)();
}

}  // namespace Orvane::AR
