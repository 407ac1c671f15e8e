#pragma once

#include <atomic>
#include <deque>
#include <future>
#include <mutex>
#include <set>

#include "engine/core/Json.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Input.h"
#include "engine/platform/Permissions.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"

/// The simple parts of the simulated phone.
namespace Sim {

/// Its monotonic time moves only when the host moves it, so a run can be hurried and repeated.
class PhoneClock final : public Engine::Clock {
public:
    std::chrono::nanoseconds Monotonic() const override { return std::chrono::nanoseconds(_nanoseconds.load()); }
    std::int64_t UtcMilliseconds() const override;

    void Advance(std::chrono::nanoseconds step) { _nanoseconds += step.count(); }
    /// Holds the calendar at that moment, where otherwise it is the computer's.
    void SetUtcMilliseconds(std::int64_t milliseconds) { _heldUtc = milliseconds; }

private:
    std::atomic<std::int64_t> _nanoseconds = 0;
    std::atomic<std::int64_t> _heldUtc = 0;
};

class PhoneScreen final : public Engine::Screen {
public:
    glm::ivec2 Size() const override { return {1080, 2400}; }
    Engine::ScreenOrientation Orientation() const override { return orientation; }
    void KeepAwake(bool keepAwake) override { isKeptAwake = keepAwake; }

    Engine::ScreenOrientation orientation = Engine::ScreenOrientation::Portrait;
    bool isKeptAwake = false;
};

/// The touch screen, the back key and the keyboard. Any thread may push.
class PhoneInput final : public Engine::InputDevice {
public:
    void Push(Engine::InputEvent event);
    std::optional<Engine::InputEvent> Poll() override;

private:
    std::mutex _mutex;
    std::deque<Engine::InputEvent> _events;
};

/// Everything is granted until it is refused, and asking again changes nobody's mind.
class PhonePermissions final : public Engine::Permissions {
public:
    static constexpr std::string_view Photos = "android.permission.READ_MEDIA_IMAGES";

    bool IsGranted(std::string_view permission) const override { return !_refused.contains(permission); }
    void Request(std::string_view permission) override { requested.emplace(permission); }

    void Set(std::string_view permission, bool granted);

    std::set<std::string, std::less<>> requested;

private:
    std::set<std::string, std::less<>> _refused;
};

/// Kept in one JSON file, which every change rewrites in the background, as on a phone: no frame waits for the disk.
class PhonePreferences final : public Engine::Preferences {
public:
    explicit PhonePreferences(Engine::Path file);

    std::optional<std::string> Get(std::string_view key) const override;
    void Set(std::string_view key, std::string_view value) override;

private:
    Engine::Path _file;
    Engine::Json _values = Engine::Json::Object();
    /// The latest write, which follows those before it. Destroying it waits for its end.
    std::future<void> _saving;
};

}  // namespace Sim
