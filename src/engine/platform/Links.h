#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace Engine {

/// The way out of the app to the system's browser, and the way back in.
class Links {
public:
    virtual ~Links() = default;

    virtual void OpenInBrowser(const std::string& url) = 0;
    /// The oldest link that opened the app and has not been taken yet.
    virtual std::optional<std::string> PollDeepLink() = 0;
};

/// Reached as `Global<DeepLinks>()`.
struct DeepLinks {
    /// Raised at the start of a frame, with the whole link. Anybody can make one, so it is not to be trusted.
    Event<const std::string&> activated;
};

}  // namespace Engine
