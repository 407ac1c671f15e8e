#pragma once

#include <functional>

#include "sim/phone/PhoneJava.h"

namespace Sim {

/// The Java classes of the app that embeds the module.
class HostApp {
public:
    explicit HostApp(PhoneJava& java);
    HostApp(const HostApp&) = delete;

    /// Hears each string that the module sends.
    std::function<void(const std::string& message)> onMessage;
};

}  // namespace Sim
