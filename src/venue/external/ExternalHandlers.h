#pragma once

#include "venue/external/ExternalAPIFeatureSettings.h"
#include "venue/offline/OfflineRequestHandler.h"
#include "venue/request/WebRequestHandler.h"

namespace Orvane::PlatformV2::External {

/// A GET that is signed as it is made.
class ExternalAPIWebRequestHandler final : public Request::WebRequestHandler {
public:
    ExternalAPIWebRequestHandler(std::string url, std::string_view applicationKey, std::string_view projectId);
};

/// A POST of JSON that is signed as it is made.
class ExternalAPIPostWebRequestHandler final : public Request::WebRequestHandler {
public:
    ExternalAPIPostWebRequestHandler(std::string url, std::string payload, std::string_view applicationKey,
                                     std::string_view projectId);
};

template <class Database>
using PublicGetHandler = Request::OfflineGetHandler<Database, &Request::OfflineDatabase::AnswerPublicGet>;

struct ExternalAPILocalRequestHandler final : PublicGetHandler<Request::LocalDatabase> {
    using OfflineGetHandler::OfflineGetHandler;
};

struct ExternalAPIScriptableDataRequestHandler final : PublicGetHandler<VenueDatabase> {
    using OfflineGetHandler::OfflineGetHandler;
};

struct ExternalAPILocalPostRequestHandler final : Request::OfflinePostHandler<Request::LocalDatabase> {
    using OfflinePostHandler::OfflinePostHandler;
};

struct ExternalAPIScriptablePostRequestHandler final : Request::OfflinePostHandler<VenueDatabase> {
    using OfflinePostHandler::OfflinePostHandler;
};

// The handler that the settings ask for: the database asset's, that of `fixture`, or the web's.

Request::HandlerPtr CreateGetHandler(const std::string& path, const ExternalAPIFeatureSettings& settings,
                                     std::shared_ptr<Request::LocalDatabase>& fixture);
Request::HandlerPtr CreatePostHandler(const std::string& path, const std::string& payload,
                                      const ExternalAPIFeatureSettings& settings,
                                      std::shared_ptr<Request::LocalDatabase>& fixture);

}  // namespace Orvane::PlatformV2::External
