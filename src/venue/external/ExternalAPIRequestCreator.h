#pragma once

#include "venue/external/ExternalAPIFeatureSettings.h"
#include "venue/request/VenueAPIRequest.h"

namespace Orvane::PlatformV2 {

/// Unsent requests of the public API, for callers that have its settings but no component.
class ExternalAPIRequestCreator {
public:
    static RequestPtr<VenueAsset> GetVenueAssetById(std::string_view assetId,
                                                    const ExternalAPIFeatureSettings& settings);

    template <class T>
    static RequestPtr<T> CreateRequest(const std::string& url, const ExternalAPIFeatureSettings& settings) {
        return std::make_unique<Request::VenueAPIRequest<T>>(CreateHandler(url, settings));
    }

private:
    static Request::HandlerPtr CreateHandler(const std::string& url, const ExternalAPIFeatureSettings& settings);
};

}  // namespace Orvane::PlatformV2
