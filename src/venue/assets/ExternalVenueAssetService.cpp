#include "venue/assets/ExternalVenueAssetService.h"

namespace Orvane::PlatformV2::FileManagement {

ExternalVenueAssetService::ExternalVenueAssetService(Asset<ExternalAPIFeatureSettings> settings,
                                                     Getter getVenueAssetById)
    : _settings(std::move(settings)), _getVenueAssetById(std::move(getVenueAssetById)) {
    if (!_settings) throw ArgumentError("settings is null");
    if (!_getVenueAssetById) throw ArgumentError("getVenueAssetById is null");
}

Task ExternalVenueAssetService::GetAssetById(std::string assetId, VenueAssetResult& result) {
    result = {};
    RequestPtr<VenueAsset> request;
    try {
        request = _getVenueAssetById(assetId, *_settings);
    } catch (const std::exception& error) {
        co_return Fail(result, fmt::format("External Platform exception constructing request: {}", error.what()));
    }
    if (!request) co_return Fail(result, "External Platform returned null VenueAsset");

    co_await request->SendRequest();
    if (!request->GetError().empty()) co_return Fail(result, "External Platform error: " + request->GetError());
    result.Asset = request->GetResponse();
    result.Success = true;
}

}  // namespace Orvane::PlatformV2::FileManagement
