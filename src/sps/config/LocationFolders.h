#pragma once

#include "ar/Prelude.h"

namespace Orvane::Kelo::SPS {

inline constexpr std::string_view SPSFolderName = "SpatialPositioning";
inline constexpr std::string_view LocationsFolderName = "Locations";

/// A location's folder as the file manager knows it.
inline std::string RelativeLocationFolder(std::string_view locationName) {
    return fmt::format("{}/{}/{}", SPSFolderName, LocationsFolderName, locationName);
}

/// Where the device keeps the locations' folders.
inline Path LocalLocationsFolder() {
    return CurrentPlatform().folders.persistentData / SPSFolderName / LocationsFolderName;
}

inline Path LocalLocationFolder(std::string_view locationName) {
    return CurrentPlatform().folders.persistentData / RelativeLocationFolder(locationName);
}

}  // namespace Orvane::Kelo::SPS
