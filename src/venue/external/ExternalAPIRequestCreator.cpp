#include "venue/external/ExternalAPIRequestCreator.h"

#include "venue/external/ExternalHandlers.h"
#include "venue/external/PublicPaths.h"

namespace Orvane::PlatformV2 {

namespace {

struct SharedFixture {
    std::shared_ptr<Request::LocalDatabase> localDatabase;
};

}  // namespace

RequestPtr<VenueAsset> ExternalAPIRequestCreator::GetVenueAssetById(std::string_view assetId,
                                                                    const ExternalAPIFeatureSettings& settings) {
    return CreateRequest<VenueAsset>(External::PublicPaths::Asset(assetId), settings);
}

Request::HandlerPtr ExternalAPIRequestCreator::CreateHandler(const std::string& url,
                                                             const ExternalAPIFeatureSettings& settings) {
    return External::CreateGetHandler(url, settings, Global<SharedFixture>().localDatabase);
}

}  // namespace Orvane::PlatformV2
