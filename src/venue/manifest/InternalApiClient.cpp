#include "venue/manifest/InternalApiClient.h"

#include "engine/net/Url.h"
#include "venue/internal/GatewayCalls.h"
#include "venue/internal/InternalHandlers.h"
#include "venue/manifest/JsonUtil.h"

namespace Orvane::PlatformV2::Manifest::InternalApiClient {

using namespace Internal;

namespace {

constexpr int DeleteTimeoutSeconds = 30;
constexpr const char* AssetIdRequired = "Asset id is required.";

/// `path` begins with the one slash that is to separate the two.
std::string Combine(std::string_view baseUrl, std::string_view path) {
    while (baseUrl.ends_with('/')) baseUrl.remove_suffix(1);
    return std::string(baseUrl).append(path);
}

std::string RecordUrl(std::string_view baseUrl, std::string_view collection, std::string_view id) {
    return Combine(baseUrl, GatewayPath(collection) + '/' + EscapeForm(id));
}

template <class T>
Result<T> ReadAnswer(const Request::IVenueAPIRequestHandler& request) {
    const std::string& raw = request.GetResponse();
    if (!request.GetError().empty()) return Result<T>::Failed("HTTP Error: " + request.GetError(), raw);

    std::optional<T> envelope;
    try {
        envelope = JsonUtil::FromJson<T>(raw);
    } catch (const InvalidDataError& error) {
        return Result<T>::Failed(fmt::format("JSON parse error: {}", error.what()), raw);
    }
    if (envelope && envelope->Errors && !envelope->Errors->empty()) {
        return Result<T>::Failed("API errors: " + Join(*envelope->Errors, ", "), raw, envelope);
    }
    return Result<T>::Succeeded(std::move(envelope), raw);
}

template <class Handler, class T>
Task Exchange(Handler request, Callback<T> callback) {
    co_await request.SendRequest();
    callback(ReadAnswer<T>(request));
}

}  // namespace

Task GetManifestById(std::string baseUrl, std::string accessToken, std::string manifestId,
                     Callback<GetManifestResponse> callback) {
    co_await Exchange(InternalAPIWebRequestHandler(RecordUrl(baseUrl, "manifests", manifestId), accessToken), callback);
}

Task CreateManifest(std::string baseUrl, std::string accessToken, ManifestCreateBody body,
                    Callback<CreateManifestResponse> callback) {
    if (Trim(body.ProjectId).empty())
        co_return callback(Result<CreateManifestResponse>::Failed("projectId is required."));

    const std::string url = Combine(baseUrl, GatewayPath("manifests"));
    co_await Exchange(InternalAPIWebRequestPostHandler(url, accessToken, JsonUtil::ToUtf8Bytes(body)), callback);
}

Task PatchManifest(std::string baseUrl, std::string accessToken, std::string manifestId,
                   std::optional<std::string> jsonPatchBody, Callback<GetManifestResponse> callback) {
    const std::string url = RecordUrl(baseUrl, "manifests", manifestId);
    co_await Exchange(InternalAPIWebRequestPatchHandler(url, accessToken, jsonPatchBody.value_or("{}")), callback);
}

Task DeleteManifestById(std::string baseUrl, std::string accessToken, std::string assetId,
                        Callback<AssetDeleteResponse> callback) {
    using Outcome = Result<AssetDeleteResponse>;
    if (Trim(baseUrl).empty()) co_return callback(Outcome::Failed("Base URL is required."));
    if (Trim(assetId).empty()) co_return callback(Outcome::Failed(AssetIdRequired));

    InternalAPIWebRequestDeleteHandler request(RecordUrl(baseUrl, "manifests", assetId), accessToken,
                                               DeleteTimeoutSeconds);
    co_await request.SendRequest();
    const bool isSilentSuccess = request.GetError().empty() && Trim(request.GetResponse()).empty();
    callback(isSilentSuccess ? Outcome::Succeeded({}, {}) : ReadAnswer<AssetDeleteResponse>(request));
}

Task GetAssetById(std::string baseUrl, std::string accessToken, std::string assetId, Callback<AssetEnvelope> callback) {
    if (Trim(assetId).empty()) co_return callback(Result<AssetEnvelope>::Failed(AssetIdRequired));
    co_await Exchange(InternalAPIWebRequestHandler(RecordUrl(baseUrl, "assets", assetId), accessToken), callback);
}

}  // namespace Orvane::PlatformV2::Manifest::InternalApiClient
