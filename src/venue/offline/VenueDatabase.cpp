#include "venue/offline/VenueDatabase.h"

namespace Orvane::PlatformV2 {

namespace {

void ConvertCustomData(VenueData& record, const Fields& fields, std::string_view list) {
    if (record.customDataString.empty()) return;
    try {
        record.customData = Json::Object(Json::Parse(record.customDataString, Json::Syntax::UnquotedKeys).AsObject());
    } catch (const InvalidDataError& error) {
        fields.Check(false, list, fmt::format("the customDataString of \"{}\": {}", record.id, error.what()));
    }
}

template <class Record>
void DescribeList(Fields& fields, std::string_view name, std::vector<Record>& records) {
    fields(name, records);
    if (!fields.IsReading()) return;
    for (Record& record : records) ConvertCustomData(record, fields, name);
}

}  // namespace

void VenueDatabase::Describe(Fields& fields) {
    DescribeList(fields, "venueExperiences", venueExperiences);
    DescribeList(fields, "venueZones", venueZones);
    DescribeList(fields, "venueActivators", venueActivators);
    DescribeList(fields, "venueSchedules", venueSchedules);
    DescribeList(fields, "venueAssets", venueAssets);
    fields("VenueMetrics", VenueMetrics);
}

VenueDatabase::Collections VenueDatabase::GetCollections() const {
    return {{venueExperiences}, {venueZones}, {venueActivators}, {venueSchedules}, {venueAssets}};
}

}  // namespace Orvane::PlatformV2
