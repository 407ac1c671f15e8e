#include "venue/external/ExternalHandlers.h"

#include "venue/external/HeaderCreator.h"

namespace Orvane::PlatformV2::External {

namespace {

NamedValues SignedHeaders(std::string_view applicationKey, std::string_view projectId) {
    return {{"Authorization", HeaderCreator::Create(applicationKey, projectId)},
            {"content-type", Request::JsonType},
            {"X-Accept", Request::JsonType}};
}

NamedValues SignedPostHeaders(std::string_view applicationKey, std::string_view projectId) {
    NamedValues headers = SignedHeaders(applicationKey, projectId);
    headers.emplace_back("orbetProjectId", projectId);
    return headers;
}

}  // namespace

ExternalAPIWebRequestHandler::ExternalAPIWebRequestHandler(std::string url, std::string_view applicationKey,
                                                           std::string_view projectId)
    : WebRequestHandler({.url = std::move(url), .headers = SignedHeaders(applicationKey, projectId)}) {}

ExternalAPIPostWebRequestHandler::ExternalAPIPostWebRequestHandler(std::string url, std::string payload,
                                                                   std::string_view applicationKey,
                                                                   std::string_view projectId)
    : WebRequestHandler({.method = "POST",
                         .url = std::move(url),
                         .headers = SignedPostHeaders(applicationKey, projectId),
                         .body = std::move(payload)}) {}

Request::HandlerPtr CreateGetHandler(const std::string& path, const ExternalAPIFeatureSettings& settings,
                                     std::shared_ptr<Request::LocalDatabase>& fixture) {
    if (settings.localDatabaseEnabled) {
        return Request::CreateOfflineHandler<ExternalAPIScriptableDataRequestHandler, ExternalAPILocalRequestHandler>(
            settings, fixture, path);
    }
    return std::make_unique<ExternalAPIWebRequestHandler>(settings.apiServer + path, settings.applicationKey,
                                                          settings.projectId);
}

Request::HandlerPtr CreatePostHandler(const std::string& path, const std::string& payload,
                                      const ExternalAPIFeatureSettings& settings,
                                      std::shared_ptr<Request::LocalDatabase>& fixture) {
    if (settings.localDatabaseEnabled) {
        return Request::CreateOfflineHandler<ExternalAPIScriptablePostRequestHandler,
                                             ExternalAPILocalPostRequestHandler>(settings, fixture, path, payload);
    }
    return std::make_unique<ExternalAPIPostWebRequestHandler>(settings.apiServer + path, payload,
                                                              settings.applicationKey, settings.projectId);
}

}  // namespace Orvane::PlatformV2::External
