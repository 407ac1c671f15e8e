#pragma once

#include "ar/Prelude.h"

namespace Orvane::PlatformV2 {

struct Geometry {
    std::string type = "Point";
    /// Longitude, then latitude.
    std::vector<double> coordinates = {0, 0};

    void Describe(Fields& fields) {
        fields("type", type);
        fields("coordinates", coordinates);
    }
};

/// A place, as a feature of RFC 7946.
struct GeoJSON {
    std::string type = "Feature";
    Geometry geometry;
    Json properties = Json::Object();

    void Describe(Fields& fields) {
        fields("type", type);
        fields("geometry", geometry);
        fields("properties", properties);
    }
};

}  // namespace Orvane::PlatformV2
