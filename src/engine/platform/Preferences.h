#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Small texts that the device keeps from one run of the app to the next.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual std::optional<std::string> Get(std::string_view key) const = 0;
    virtual void Set(std::string_view key, std::string_view value) = 0;
};

}  // namespace Engine
