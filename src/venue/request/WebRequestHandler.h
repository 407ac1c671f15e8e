#pragma once

#include "engine/net/Http.h"
#include "venue/request/IVenueAPIRequestHandler.h"

namespace Orvane::PlatformV2::Request {

inline constexpr const char* JsonType = "application/json";

/// What all web handlers do: send the request that they were made with, and log its address and its answer.
class WebRequestHandler : public IVenueAPIRequestHandler {
public:
    Task SendRequest() final;
    const std::string& GetError() const final { return _response.error; }
    const std::string& GetResponse() const final { return _response.body; }

protected:
    /// The two labels are what the log calls the request and its answer.
    explicit WebRequestHandler(HttpRequest request, const char* requestLabel = "Request",
                               const char* responseLabel = "Response");

private:
    HttpRequest _request;
    HttpResponse _response;
    const char* _requestLabel;
    const char* _responseLabel;
};

}  // namespace Orvane::PlatformV2::Request
