/*
 * Holds the vocabulary of the analytics: the session details that events report, the event names,
 * the error texts, and the function that builds a record from them. `CreatePayload` takes its
 * details one by one, all as string views, so arguments in the wrong order still compile.
 */
#pragma once

#include "framework/Prelude.h"
#include "venue/records/VenueMetricPayload.h"

namespace Templates::Shared {

/// What the analytics events of a session say about it.
struct AnalyticsInfo {
    std::string sessionId;
    std::string anonymousUserId;
    std::string experienceId;
    std::string experienceName;
    // Kept as text, the form in which `CreatePayload` takes it and puts it under "rounds".
    std::string rounds;
    std::string errorMessage;
};

namespace AnalyticsEvents {

// `CreatePayload` compares these by value and also sends them as the action, so a changed text
// changes what is reported.
inline constexpr std::string_view ANALYTICS_EXPERIENCE_START = "ExperienceStart";
inline constexpr std::string_view ANALYTICS_SESSION_START = "SessionStart";
inline constexpr std::string_view ANALYTICS_SESSION_END = "SessionEnd";
inline constexpr std::string_view ANALYTICS_VIDEO_SAVED = "VideoSaved";
inline constexpr std::string_view ANALYTICS_ERROR = "Error";

// Texts for the `message` of an `ANALYTICS_ERROR` event; with other events `CreatePayload` ignores
// the message.
inline constexpr std::string_view ERROR_CAMERA_PERMISSION = "The camera permission is not granted";
inline constexpr std::string_view ERROR_VIDEO_PERMISSION = "Missing photos permission to record the video";
inline constexpr std::string_view ERROR_VIDEO_INTERRUPTED = "Unable to save video, recording interrupted";
inline constexpr std::string_view ERROR_UNABLE_TO_LAUNCH = "Unable to launch the template";

/// The venue platform's record of one event. Only "SessionEnd" carries `rounds`, and only "Error" `message`.
Orvane::PlatformV2::VenueMetricPayload CreatePayload(std::string_view analyticsEvent, std::string_view sessionId,
                                                     std::string_view anonymousUserId, std::string_view experienceId,
                                                     std::string_view experienceName, std::string_view rounds,
                                                     std::string_view message);

}  // namespace AnalyticsEvents
}  // namespace Templates::Shared
