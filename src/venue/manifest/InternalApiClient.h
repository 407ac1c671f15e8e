#pragma once

#include "venue/manifest/ManifestRecords.h"

/// Manifests and asset records on the gateway. Each task ends by calling its callback, once.
namespace Orvane::PlatformV2::Manifest::InternalApiClient {

template <class T>
struct Result {
    bool Success = false;
    /// Only of a failure.
    std::optional<std::string> Error;
    /// The answer as it came; nothing when no request was sent.
    std::optional<std::string> Raw;
    /// Nothing for an empty answer. An envelope with errors is here too.
    std::optional<T> Value;

    static Result Succeeded(std::optional<T> value, std::optional<std::string> raw) {
        return {true, std::nullopt, std::move(raw), std::move(value)};
    }

    static Result Failed(std::string error, std::optional<std::string> raw = {}, std::optional<T> value = {}) {
        return {false, std::move(error), std::move(raw), std::move(value)};
    }
};

template <class T>
using Callback = std::function<void(Result<T>)>;

Task GetManifestById(std::string baseUrl, std::string accessToken, std::string manifestId,
                     Callback<GetManifestResponse> callback);
Task CreateManifest(std::string baseUrl, std::string accessToken, ManifestCreateBody body,
                    Callback<CreateManifestResponse> callback);
/// The body is sent as it is, and no body as "{}".
Task PatchManifest(std::string baseUrl, std::string accessToken, std::string manifestId,
                   std::optional<std::string> jsonPatchBody, Callback<GetManifestResponse> callback);
/// An empty answer is a success with neither `Value` nor `Raw`.
Task DeleteManifestById(std::string baseUrl, std::string accessToken, std::string assetId,
                        Callback<AssetDeleteResponse> callback);
Task GetAssetById(std::string baseUrl, std::string accessToken, std::string assetId, Callback<AssetEnvelope> callback);

}  // namespace Orvane::PlatformV2::Manifest::InternalApiClient
