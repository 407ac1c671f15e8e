/*
 * Plain records that nest into the body of a metrics request: the outermost holds a list of
 * series, and a series holds its points, resources and metadata. Each Describe passes on the
 * fields under their text names, so a new field has to be added there too.
 */
#pragma once

#include "ar/Prelude.h"

// The records of the metrics intake's series API.
namespace Orvane::AR {

// The values 0 to 3 follow the numbering of the series API, so their order must stay.
enum class DatadogType { unspecified, count, rate, gauge };

// Built by position elsewhere, so the timestamp has to stay first.
struct DatadogPoint {
    /// Seconds since 1970.
    std::int64_t timestamp = 0;
    double value = 0;

    void Describe(Fields& fields) {
        fields("timestamp", timestamp);
        fields("value", value);
    }
};

struct DatadogResource {
    std::string name;
    std::string type;

    void Describe(Fields& fields) {
        fields("name", name);
        fields("type", type);
    }
};

struct DatadogOrigin {
    int metric_type = 0;
    int product = 0;
    int service = 0;

    void Describe(Fields& fields) {
        fields("metric_type", metric_type);
        fields("product", product);
        fields("service", service);
    }
};

struct DatadogMetadata {
    DatadogOrigin origin;

    void Describe(Fields& fields) { fields("origin", origin); }
};

// The timers fill `metric`, `points`, `unit` and any added resources. The rest keep their
// defaults, so `type` stays unspecified.
struct DatadogSeries {
    std::string metric;
    std::vector<DatadogPoint> points;
    std::int64_t interval = 0;
    DatadogMetadata metadata;
    std::vector<DatadogResource> resources;
    std::string source_type_name;
    std::vector<std::string> tags;
    DatadogType type = DatadogType::unspecified;
    std::string unit;

    void Describe(Fields& fields) {
        fields("metric", metric);
        fields("points", points);
        fields("interval", interval);
        fields("metadata", metadata);
        fields("resources", resources);
        fields("source_type_name", source_type_name);
        fields("tags", tags);
        fields("type", type);
        fields("unit", unit);
    }
};

struct DatadogMetricsSeries {
    std::vector<DatadogSeries> series;

    void Describe(Fields& fields) { fields("series", series); }
};

}  // namespace Orvane::AR
