#pragma once

#include "venue/Prelude.h"

namespace Orvane::PlatformV2::Request {

/// One transport performing one exchange with the platform.
class IVenueAPIRequestHandler {
public:
    virtual ~IVenueAPIRequestHandler() = default;

    /// The request has left by the task's first wait, and the answer is in when the task ends.
    virtual Task SendRequest() = 0;
    /// Empty when there is none.
    virtual const std::string& GetError() const = 0;
    /// The answer as it came.
    virtual const std::string& GetResponse() const = 0;
};

using HandlerPtr = std::unique_ptr<IVenueAPIRequestHandler>;

}  // namespace Orvane::PlatformV2::Request
