/*
 * Declares a lookup from a location's name to its GPS coordinates, in which an empty optional
 * means that none are known, so callers must test the result before they read it.
 */
#pragma once

#include <optional>
#include <string_view>

#include "ar/location/GPSCoordinates.h"

namespace Orvane::Kelo::Core::LudraUtils {

class IGPSCoordinatesProvider {
public:
    virtual ~IGPSCoordinatesProvider() = default;

    virtual std::optional<AR::GPSCoordinates> GetCoordinates(std::string_view locationName) const = 0;
};

/// A placeholder, which knows no location.
class GPSLookup final : public IGPSCoordinatesProvider {
public:
    std::optional<AR::GPSCoordinates> GetCoordinates(std::string_view) const override { return std::nullopt; }
};

}  // namespace Orvane::Kelo::Core::LudraUtils
