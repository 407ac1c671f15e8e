#include "venue/external/HeaderCreator.h"

#include "engine/net/Crypto.h"
#include "engine/platform/Clock.h"
#include "venue/Prelude.h"

namespace Orvane::PlatformV2::External::HeaderCreator {

std::string Create(std::string_view applicationKey, std::string_view projectId) {
    const std::string credentials = FromBase64(applicationKey);
    const std::vector<std::string_view> parts = Split(credentials, ',');
    if (parts.size() < 2) throw IndexError("The application key holds no API secret");
    const std::string_view apiKey = parts[0];
    const std::string_view apiSecret = parts[1];

    const std::int64_t timestamp = UtcSeconds();
    const std::string signature = ToHex(Sha256(fmt::format("{}{}{}{}", projectId, apiKey, apiSecret, timestamp)));
    return fmt::format("ORVANE ProjectId={},APIKey={},Signature={},Timestamp={}", projectId, apiKey, signature,
                       timestamp);
}

}  // namespace Orvane::PlatformV2::External::HeaderCreator
