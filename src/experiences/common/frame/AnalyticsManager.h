#pragma once

#include "experiences/common/Prelude.h"
#include "framework/analytics/AnalyticsEvents.h"
#include "venue/external/ExternalAPIFeature.h"

namespace Templates::Experiences {

/// The analytics session of one template. Nothing waits for an event's answer, and nothing is sent twice.
class AnalyticsManager final : public Object {
public:
    /// Makes the session's id, and the device's anonymous user id if it has none yet.
    AnalyticsManager(Ref<Orvane::PlatformV2::ExternalAPIFeature> externalAPIFeature, std::string experienceId,
                     std::string experienceName);

    void StartSession() { PostEvent(AnalyticsEvents::ANALYTICS_SESSION_START); }
    /// The count that "SessionEnd" reports.
    void UpdateRound(int round) { _info.rounds = std::to_string(round); }
    void PostEvent(std::string_view eventName, std::string_view message = {});

    // What is logged before and after a post, for an experience that words it otherwise.
    std::function<void(std::string_view eventName, std::string_view message)> logPost;
    std::function<void(const Orvane::PlatformV2::VenueMetricResponse& response)> logSuccess;
    Utils::FailureCallbackDelegate logFailure;

private:
    Ref<Orvane::PlatformV2::ExternalAPIFeature> _externalAPIFeature;
    AnalyticsInfo _info;
};

}  // namespace Templates::Experiences
