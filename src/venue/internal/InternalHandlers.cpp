#include "venue/internal/InternalHandlers.h"

namespace Orvane::PlatformV2 {

using namespace Internal;

namespace {

HttpRequest BearerRequest(std::string method, std::string url, const std::string& accessToken, std::string body = {}) {
    return {.method = std::move(method),
            .url = std::move(url),
            .headers = {{"authorization", "Bearer " + accessToken}, {"content-type", Request::JsonType}},
            .body = std::move(body)};
}

HttpRequest DeleteRequest(std::string url, const std::string& accessToken, int timeoutSeconds) {
    HttpRequest request{.method = "DELETE", .url = std::move(url), .timeoutSeconds = std::max(timeoutSeconds, 1)};
    if (!accessToken.empty()) request.headers.emplace_back("Authorization", "Bearer " + accessToken);
    request.headers.emplace_back("Content-Type", Request::JsonType);
    return request;
}

}  // namespace

InternalAPIWebRequestHandler::InternalAPIWebRequestHandler(std::string url, const std::string& accessToken)
    : WebRequestHandler(BearerRequest("GET", std::move(url), accessToken)) {}

InternalAPIWebRequestPostHandler::InternalAPIWebRequestPostHandler(std::string url, const std::string& accessToken,
                                                                   std::string jsonBytes)
    : WebRequestHandler(BearerRequest("POST", std::move(url), accessToken, std::move(jsonBytes)), "Post Request") {}

InternalAPIWebRequestPatchHandler::InternalAPIWebRequestPatchHandler(std::string url, const std::string& accessToken,
                                                                     std::string jsonBytes)
    : WebRequestHandler(BearerRequest("PATCH", std::move(url), accessToken, std::move(jsonBytes)), "Patch Request") {}

InternalAPIWebRequestDeleteHandler::InternalAPIWebRequestDeleteHandler(std::string url, const std::string& accessToken,
                                                                       int timeoutSeconds)
    : WebRequestHandler(DeleteRequest(std::move(url), accessToken, timeoutSeconds), "DELETE Request",
                        "DELETE Response") {}

}  // namespace Orvane::PlatformV2
