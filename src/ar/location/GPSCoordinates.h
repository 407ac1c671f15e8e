#pragma once

#include <string>

namespace Orvane::AR {

enum class GPSCoordinatesType { UserAnchor, OcclusionMesh, Experience };

/// A place on a spherical earth. Angles are degrees, bearings run clockwise from north, and lengths are metres.
/// A latitude beyond 90 or a longitude beyond 180, either way, is an `ArgumentError` wherever it is given.
class GPSCoordinates {
public:
    /// Metres to a degree.
    static constexpr double MeterToLatLong = 111317.099692;

    GPSCoordinates() = default;
    GPSCoordinates(double latitude, double longitude);
    static GPSCoordinates zero() { return {}; }

    double latitude() const { return _latitude; }
    double longitude() const { return _longitude; }
    void SetLatitude(double latitude);
    void SetLongitude(double longitude);

    void Clear() { *this = {}; }

    std::string ToString() const;
    std::string ToLatLongString() const;

    static void ValidateLatitudeRange(double validateLatitude);
    static void ValidateLongitudeRange(double validateLongitude);

    /// Along the great circle.
    static double CalculateDistance(double lat1, double long1, double lat2, double long2);
    static double Distance(const GPSCoordinates& from, const GPSCoordinates& to);
    static double DistanceInLatLong(const GPSCoordinates& from, const GPSCoordinates& to);

    /// Takes radians, and gives degrees from 0 up to 360.
    static double CalculateBearing(double lat1, double lat2, double deltaLon);
    /// The way to set out from `from`.
    static double Bearing(const GPSCoordinates& from, const GPSCoordinates& to);

    /// Its heading is the bearing on arrival. The longitude is not wrapped, so a way across the 180th meridian throws.
    static GPSCoordinates GetDestinationCoordinate(double lat, double lon, double distance, double bearing);

    static double ConvertToRadians(double value);
    static double ConvertToDegrees(double value);

    double altitude = 0;
    double heading = 0;
    double radius = 0;
    double headingAccuracy = 0;
    double horizontalAccuracy = 0;
    double verticalAccuracy = 0;

private:
    double _latitude = 0;
    double _longitude = 0;
};

}  // namespace Orvane::AR
