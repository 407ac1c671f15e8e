#pragma once

#include "venue/Prelude.h"
#include "venue/records/VenueAsset.h"

namespace Orvane::PlatformV2::FileManagement {

struct VenueAssetResult {
    bool Success = false;
    std::string Error;
    VenueAsset Asset;
    /// No service reports one yet.
    int HttpStatus = 0;
};

/// Looks up the record of a downloadable file. A service outlives the look-ups that it runs.
class IVenueAssetService {
public:
    virtual ~IVenueAssetService() = default;

    /// Resets `result` and fills it in. A failure ends the task as usual, with its text in `result`.
    virtual Task GetAssetById(std::string assetId, VenueAssetResult& result) = 0;

    /// Hears the text of each failure.
    Event<const std::string&> OnError;

protected:
    void Fail(VenueAssetResult& result, const std::string& message) {
        result.Error = message;
        result.Success = false;
        OnError(message);
    }
};

}  // namespace Orvane::PlatformV2::FileManagement
