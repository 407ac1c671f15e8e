/*
 * Turns event names into venue metrics that carry one session's identity, and posts them through
 * the external API. The session id, user id and experience are fixed at construction; the round
 * count changes through `UpdateRound()`, and a post sends its value at that moment, "0" before the
 * first update.
 */
#include "experiences/common/frame/AnalyticsManager.h"

#include "engine/net/Crypto.h"
#include "engine/platform/Preferences.h"

namespace Templates::Experiences {
namespace {

using namespace Orvane::PlatformV2;

std::string AnonymousUserId() {
    constexpr std::string_view Key = "UserId";
    Preferences& preferences = *CurrentPlatform().preferences;

    // A missing id and an empty one are treated alike: a new id is made and stored, so that later
    // sessions find the same one.
    std::string id = preferences.Get(Key).value_or("");
    if (id.empty()) {
        id = NewGuid();
        preferences.Set(Key, id);
    }
    return id;
}

}  // namespace

AnalyticsManager::AnalyticsManager(Ref<ExternalAPIFeature> externalAPIFeature, std::string experienceId,
                                   std::string experienceName)
    : logSuccess([](const VenueMetricResponse& response) { Log::Info("Analytics Event Success {}", response.id); }),
      logFailure([](const std::string& error) { Log::Info("Analytics Event Fail {}", error); }),
      _externalAPIFeature(externalAPIFeature),
      _info{.sessionId = NewGuid(),
            .anonymousUserId = AnonymousUserId(),
            .experienceId = std::move(experienceId),
            .experienceName = std::move(experienceName),
            .rounds = "0"} {}

void AnalyticsManager::PostEvent(std::string_view eventName, std::string_view message) {
    // Has no default, unlike the two answer callbacks, hence the test.
    if (logPost) logPost(eventName, message);
    _externalAPIFeature->PostVenueMetric(
        AnalyticsEvents::CreatePayload(eventName, _info.sessionId, _info.anonymousUserId, _info.experienceId,
                                       _info.experienceName, _info.rounds, message),
        logSuccess, logFailure);
}

}  // namespace Templates::Experiences
