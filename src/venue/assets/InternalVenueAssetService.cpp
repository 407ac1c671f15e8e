#include "venue/assets/InternalVenueAssetService.h"

namespace Orvane::PlatformV2::FileManagement {

namespace {

/// Shared with the callbacks, which may outlive the task or be dropped before it.
struct Lookup {
    std::optional<VenueAsset> asset;
    std::optional<std::string> error;

    bool IsDone() const { return asset || error; }
};

}  // namespace

InternalVenueAssetService::InternalVenueAssetService(Getter getAssetById)
    : _getVenueAssetById(std::move(getAssetById)) {
    if (!_getVenueAssetById) throw ArgumentError("getAssetById is null");
}

Task InternalVenueAssetService::GetAssetById(std::string assetId, VenueAssetResult& result) {
    result = {};
    const auto lookup = std::make_shared<Lookup>();
    try {
        _getVenueAssetById(
            assetId, [lookup](VenueAsset asset) { lookup->asset = std::move(asset); },
            [lookup](const std::string& error) { lookup->error = error; });
    } catch (const std::exception& error) {
        co_return Fail(result, fmt::format("Internal Platform exception starting request: {}", error.what()));
    }

    co_await Until([&] { return lookup->IsDone() || lookup.use_count() == 1; });
    if (!lookup->IsDone()) lookup->error = "the gateway ended before it answered";

    if (lookup->error && !lookup->error->empty()) co_return Fail(result, "Internal Platform error: " + *lookup->error);
    if (!lookup->asset) co_return Fail(result, "Internal Platform returned null VenueAsset");
    result.Asset = std::move(*lookup->asset);
    result.Success = true;
}

}  // namespace Orvane::PlatformV2::FileManagement
