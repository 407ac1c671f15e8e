#pragma once

#include "venue/records/VenueData.h"

namespace Orvane::PlatformV2 {

/// Hours and minutes, like "00:01".
struct VenueTimeRange {
    std::string startTime;
    std::string endTime;

    std::string ToString() const;

    void Describe(Fields& fields) {
        fields("startTime", startTime);
        fields("endTime", endTime);
    }
};

struct VenueScheduleWeek {
    std::vector<VenueTimeRange> monday;
    std::vector<VenueTimeRange> tuesday;
    std::vector<VenueTimeRange> wednesday;
    std::vector<VenueTimeRange> thursday;
    std::vector<VenueTimeRange> friday;
    std::vector<VenueTimeRange> saturday;
    std::vector<VenueTimeRange> sunday;

    std::string ToString() const;

    void Describe(Fields& fields) {
        fields("monday", monday);
        fields("tuesday", tuesday);
        fields("wednesday", wednesday);
        fields("thursday", thursday);
        fields("friday", friday);
        fields("saturday", saturday);
        fields("sunday", sunday);
    }
};

/// The weekly hours that hold between two dates, which are milliseconds since 1970.
struct VenueSchedule final : VenueData {
    std::string projectId;
    std::string name;
    std::string description;
    float startDate = 0;
    float endDate = 0;
    VenueScheduleWeek schedule;
    std::vector<std::string> tags;

    std::string ToString() const override;

    void Describe(Fields& fields) {
        VenueData::Describe(fields);
        fields("projectId", projectId);
        fields("name", name);
        fields("description", description);
        fields("startDate", startDate);
        fields("endDate", endDate);
        fields("schedule", schedule);
        fields("tags", tags);
    }
};

}  // namespace Orvane::PlatformV2
