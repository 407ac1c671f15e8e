/*
 * Plays the phone's clock, input queue, permissions and preferences. The queue is guarded by a
 * mutex. Preferences are kept in memory and saved to their file in the background after each
 * change.
 */
#include "sim/phone/Devices.h"

#include "engine/core/Log.h"

namespace Sim {

using namespace Engine;

std::int64_t PhoneClock::UtcMilliseconds() const {
    using namespace std::chrono;
    // 0 means that the time is not held.
    if (_heldUtc != 0) return _heldUtc;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void PhoneInput::Push(InputEvent event) {
    const std::scoped_lock lock(_mutex);
    _events.push_back(std::move(event));
}

std::optional<InputEvent> PhoneInput::Poll() {
    const std::scoped_lock lock(_mutex);
    if (_events.empty()) return std::nullopt;
    InputEvent event = std::move(_events.front());
    _events.pop_front();
    return event;
}

void PhonePermissions::Set(std::string_view permission, bool granted) {
    // Only refusals are stored, so granting means erasing one.
    if (granted) {
        _refused.erase(std::string(permission));
    } else {
        _refused.emplace(permission);
    }
}

PhonePreferences::PhonePreferences(Path file) : _file(std::move(file)) {
    try {
        if (const std::optional<std::string> text = ReadFile(_file))
            _values = Json::Object(Json::Parse(*text).AsObject());
    } catch (const Error& error) {
        // Set aside, so that the next change does not write over what might still be rescued.
        std::error_code ignored;
        // With an error code the rename does not throw, so its failure does not stop the start.
        std::filesystem::rename(_file, _file.string() + ".damaged", ignored);
        Log::Warning("The preferences in {} cannot be read and start afresh: {}", _file.string(), error.what());
    }
}

std::optional<std::string> PhonePreferences::Get(std::string_view key) const {
    // A value that is not a string counts as absent.
    return _values[key].IsString() ? std::optional(_values[key].AsString()) : std::nullopt;
}

void PhonePreferences::Set(std::string_view key, std::string_view value) {
    _values.Set(key, value);
    const auto save = [this](std::future<void> earlier, const std::string& text) {
        // Saves wait for one another, so the latest text is the one that stays.
        if (earlier.valid()) earlier.wait();
        Guarded("saving the preferences", [&] { WriteFile(_file, text); });
    };
    // The text is made here, on the caller's thread, so the save does not read `_values` while it
    // changes. Handing over the earlier future matters too: replacing one from `std::async` would
    // block until its task was done.
    _saving = std::async(std::launch::async, save, std::move(_saving), _values.ToString(Json::Layout::Indented));
}

}  // namespace Sim
