/*
 * Turns one analytics event and the session's details into the record that the venue platform
 * takes. The event's name becomes the action unchanged, a chain of comparisons picks the object
 * name and the extra metadata, and the ids common to all events go in last. No state is kept,
 * though a session start also reads the current platform's device details.
 */
#include "framework/analytics/AnalyticsEvents.h"

namespace Templates::Shared::AnalyticsEvents {

Orvane::PlatformV2::VenueMetricPayload CreatePayload(std::string_view analyticsEvent, std::string_view sessionId,
                                                     std::string_view anonymousUserId, std::string_view experienceId,
                                                     std::string_view experienceName, std::string_view rounds,
                                                     std::string_view message) {
    Orvane::PlatformV2::VenueMetricPayload payload;
    payload.action = analyticsEvent;
    Json& metadata = payload.metadata;

    if (analyticsEvent == ANALYTICS_SESSION_START) {
        const DeviceInfo& device = CurrentPlatform().device;
        payload.objectName = "SessionStart";
        metadata.Set("appv", device.appVersion);
        metadata.Set("dtype", device.type);
        metadata.Set("dmod", device.model);
        metadata.Set("dosv", device.operatingSystem);
    } else if (analyticsEvent == ANALYTICS_SESSION_END) {
        payload.objectName = "SessionEnd";
        metadata.Set("rounds", rounds);
    } else if (analyticsEvent == ANALYTICS_EXPERIENCE_START || analyticsEvent == ANALYTICS_VIDEO_SAVED) {
        // Both events get the same object name, so only the action tells them apart.
        payload.objectName = "Experience";
    } else if (analyticsEvent == ANALYTICS_ERROR) {
        payload.objectName = "Info";
        metadata.Set("error", message);
    }

    // A name that matches no branch still gets these four entries, with the object name a new
    // payload starts with.
    metadata.Set("idsess", sessionId);
    metadata.Set("idanon", anonymousUserId);
    metadata.Set("experienceID", experienceId);
    metadata.Set("experienceName", experienceName);
    return payload;
}

}  // namespace Templates::Shared::AnalyticsEvents
