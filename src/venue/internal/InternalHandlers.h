#pragma once

#include "venue/offline/OfflineRequestHandler.h"
#include "venue/request/WebRequestHandler.h"

namespace Orvane::PlatformV2 {
namespace Internal {

// These three send their bearer header even with an empty token.

struct InternalAPIWebRequestHandler final : Request::WebRequestHandler {
    InternalAPIWebRequestHandler(std::string url, const std::string& accessToken);
};

struct InternalAPIWebRequestPostHandler final : Request::WebRequestHandler {
    InternalAPIWebRequestPostHandler(std::string url, const std::string& accessToken, std::string jsonBytes);
};

struct InternalAPIWebRequestPatchHandler final : Request::WebRequestHandler {
    InternalAPIWebRequestPatchHandler(std::string url, const std::string& accessToken, std::string jsonBytes);
};

template <class Database>
using GatewayGetHandler = Request::OfflineGetHandler<Database, &Request::OfflineDatabase::AnswerGatewayGet>;

struct InternalAPILocalRequestHandler final : GatewayGetHandler<Request::LocalDatabase> {
    using OfflineGetHandler::OfflineGetHandler;
};

struct InternalAPIScriptableDataRequestHandler final : GatewayGetHandler<VenueDatabase> {
    using OfflineGetHandler::OfflineGetHandler;
};

}  // namespace Internal

/// Sends no bearer header with an empty token, and waits at least a second.
struct InternalAPIWebRequestDeleteHandler final : Request::WebRequestHandler {
    InternalAPIWebRequestDeleteHandler(std::string url, const std::string& accessToken, int timeoutSeconds);
};

}  // namespace Orvane::PlatformV2
