#pragma once

#include "venue/assets/IVenueAssetService.h"
#include "venue/external/ExternalAPIFeatureSettings.h"
#include "venue/request/IVenueAPIRequest.h"

namespace Orvane::PlatformV2::FileManagement {

/// Asks the signed public API.
class ExternalVenueAssetService final : public IVenueAssetService {
public:
    /// Makes the unsent request, as `ExternalAPIRequestCreator::GetVenueAssetById` does.
    using Getter = std::function<RequestPtr<VenueAsset>(std::string_view assetId, const ExternalAPIFeatureSettings&)>;

    /// Throws `ArgumentError` when either is missing.
    ExternalVenueAssetService(Asset<ExternalAPIFeatureSettings> settings, Getter getVenueAssetById);

    Task GetAssetById(std::string assetId, VenueAssetResult& result) override;

private:
    Asset<ExternalAPIFeatureSettings> _settings;
    Getter _getVenueAssetById;
};

}  // namespace Orvane::PlatformV2::FileManagement
