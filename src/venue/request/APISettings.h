#pragma once

#include "venue/offline/VenueDatabase.h"

namespace Orvane::PlatformV2 {

/// What the settings of the public API and of the gateway have in common.
struct APISettings {
    /// Put directly before each path, which begins with a slash.
    std::string apiServer;
    std::string projectId;
    Asset<VenueDatabase> localDatabase;
    /// Answers offline: from `localDatabase` or, without one, from the fixture data.
    bool localDatabaseEnabled = false;

    void Describe(Fields& fields) {
        fields("apiServer", apiServer);
        fields("projectId", projectId);
        fields("localDatabase", localDatabase);
        fields("localDatabaseEnabled", localDatabaseEnabled);
    }
};

/// Throws `NullReferenceError` when there are none.
template <class Settings>
const Settings& CheckedSettings(const Asset<Settings>& settings) {
    AR::Utils::CheckObject(settings, "Settings is null!");
    return *settings;
}

}  // namespace Orvane::PlatformV2
