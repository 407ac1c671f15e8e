#pragma once

#include "venue/assets/IVenueAssetService.h"

namespace Orvane::PlatformV2::FileManagement {

/// Asks the gateway. A look-up whose callbacks are dropped unanswered, as when the gateway is destroyed, fails.
class InternalVenueAssetService final : public IVenueAssetService {
public:
    /// Starts the look-up, as `InternalAPIFeature::GetVenueAssetById` does.
    using Getter = std::function<void(std::string_view assetId, SuccessCallback<VenueAsset>, FailureCallback)>;

    /// Throws `ArgumentError` when it is missing.
    explicit InternalVenueAssetService(Getter getAssetById);

    Task GetAssetById(std::string assetId, VenueAssetResult& result) override;

private:
    Getter _getVenueAssetById;
};

}  // namespace Orvane::PlatformV2::FileManagement
