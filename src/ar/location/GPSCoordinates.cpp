/*
 * Does great-circle arithmetic on a sphere and keeps latitude and longitude within their ranges.
 * The constructor goes through the two setters, so an angle out of range throws before a record
 * exists, and functions that take loose latitudes and longitudes build records from them first to
 * get the same check. Records hold degrees; the formulas work in radians and convert on the way in
 * and out.
 */
#include "ar/location/GPSCoordinates.h"

#include <cmath>

#include "ar/Prelude.h"

namespace Orvane::AR {
namespace {

using std::cos;
using std::sin;

constexpr double EarthRadius = 6'376'500;

// The limit itself is allowed, on both sides: for a latitude, 90 and -90 pass and 90.1 throws.
void ValidateRange(std::string_view what, double value, double limit) {
    if (std::abs(value) > limit) throw ArgumentError(fmt::format("{} '{}' is out of range", what, ToText(value)));
}

// Equal to (1 - cos(angle)) / 2, so 0 for no angle and 1 for a half turn. Squaring a sine keeps
// small angles accurate, where 1 - cos would lose its digits.
double Haversine(double angle) {
    return sin(angle / 2) * sin(angle / 2);
}

}  // namespace

GPSCoordinates::GPSCoordinates(double latitude, double longitude) {
    SetLatitude(latitude);
    SetLongitude(longitude);
}

// The check comes first, so a value that throws leaves the old latitude in place.
void GPSCoordinates::SetLatitude(double latitude) {
    ValidateLatitudeRange(latitude);
    _latitude = latitude;
}

void GPSCoordinates::SetLongitude(double longitude) {
    ValidateLongitudeRange(longitude);
    _longitude = longitude;
}

std::string GPSCoordinates::ToString() const {
    return fmt::format("(lat: {:.6f}, long: {:.6f}, alt: {:.6f}, heading: {:.6f})", _latitude, _longitude, altitude,
                       heading);
}

std::string GPSCoordinates::ToLatLongString() const {
    return fmt::format("(lat: {:.6f}, long: {:.6f} )", _latitude, _longitude);
}

void GPSCoordinates::ValidateLatitudeRange(double validateLatitude) {
    ValidateRange("Latitude", validateLatitude, 90);
}

void GPSCoordinates::ValidateLongitudeRange(double validateLongitude) {
    ValidateRange("Longitude", validateLongitude, 180);
}

double GPSCoordinates::CalculateDistance(double lat1, double long1, double lat2, double long2) {
    const GPSCoordinates from(lat1, long1);
    const GPSCoordinates to(lat2, long2);
    return Distance(from, to);
}

// Altitude plays no part. From (0, 0) to (0, 1), deltaLon is 0.0174533 radians, and that times
// EarthRadius gives about 111291 metres.
double GPSCoordinates::Distance(const GPSCoordinates& from, const GPSCoordinates& to) {
    const double lat1 = ConvertToRadians(from._latitude);
    const double lat2 = ConvertToRadians(to._latitude);
    const double deltaLon = ConvertToRadians(to._longitude - from._longitude);
    // Rounding takes it past 1 between opposite points.
    const double a = std::min(Haversine(lat2 - lat1) + cos(lat1) * cos(lat2) * Haversine(deltaLon), 1.0);
    // With a above 1, the root of 1 - a would be NaN.
    return EarthRadius * 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a));
}

double GPSCoordinates::DistanceInLatLong(const GPSCoordinates& from, const GPSCoordinates& to) {
    return Distance(from, to) / MeterToLatLong;
}

double GPSCoordinates::CalculateBearing(double lat1, double lat2, double deltaLon) {
    ValidateLatitudeRange(lat1);
    ValidateLatitudeRange(lat2);
    const double east = sin(deltaLon) * cos(lat2);
    const double north = cos(lat1) * sin(lat2) - sin(lat1) * cos(lat2) * cos(deltaLon);
    // atan2 gives -180 to 180, and the added turn lifts that above zero before the remainder is
    // taken: due west, -90 becomes 270; due east, 90 becomes 450 and then 90.
    return std::fmod(ConvertToDegrees(std::atan2(east, north)) + 360, 360);
}

double GPSCoordinates::Bearing(const GPSCoordinates& from, const GPSCoordinates& to) {
    return CalculateBearing(ConvertToRadians(from._latitude), ConvertToRadians(to._latitude),
                            ConvertToRadians(to._longitude - from._longitude));
}

GPSCoordinates GPSCoordinates::GetDestinationCoordinate(double lat, double lon, double distance, double bearing) {
    const GPSCoordinates start(lat, lon);
    const double arc = distance / EarthRadius;
    const double course = ConvertToRadians(bearing);
    const double lat1 = ConvertToRadians(lat);
    // Near a pole rounding can push the sine just past 1, for which asin gives NaN.
    const double lat2 = std::asin(std::clamp(sin(lat1) * cos(arc) + cos(lat1) * sin(arc) * cos(course), -1.0, 1.0));
    const double deltaLon = std::atan2(sin(course) * sin(arc) * cos(lat1), cos(arc) - sin(lat1) * sin(lat2));

    GPSCoordinates destination(ConvertToDegrees(lat2), lon + ConvertToDegrees(deltaLon));
    // The bearing back to the start, turned by half a circle, is the direction of travel on
    // arrival. Eastwards along the equator the way back is 270, and 450 leaves 90.
    destination.heading = std::fmod(Bearing(destination, start) + 180, 360);
    return destination;
}

double GPSCoordinates::ConvertToRadians(double value) {
    return glm::radians(value);
}

double GPSCoordinates::ConvertToDegrees(double value) {
    return glm::degrees(value);
}

}  // namespace Orvane::AR
