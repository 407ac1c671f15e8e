// The records' texts for the log. Their uneven punctuation and repeated time stamps are what readers of it know.

#include "venue/records/PostVenueSpatialCaptureBodyDTO.h"
#include "venue/records/VenueActivator.h"
#include "venue/records/VenueAsset.h"
#include "venue/records/VenueExperience.h"
#include "venue/records/VenueMetricResponse.h"
#include "venue/records/VenueProject.h"
#include "venue/records/VenueSchedule.h"
#include "venue/records/VenueSpatialCapture.h"
#include "venue/records/VenueZone.h"

namespace Orvane::PlatformV2 {
namespace {

std::string Listed(const std::vector<std::string>& texts) {
    return Join(texts, ", ");
}

template <class Record>
std::string Listed(const std::vector<Record>& records) {
    std::vector<std::string> texts;
    for (const Record& record : records) texts.push_back(record.ToString());
    return Listed(texts);
}

std::string Stamps(const VenueData& record) {
    return fmt::format("createdAt: {}, createdBy: {}, updatedAt: {}, updatedBy: {}", ToText(record.createdAt),
                       record.createdBy, ToText(record.updatedAt), record.updatedBy);
}

}  // namespace

std::string VenueData::ToString() const {
    return fmt::format("id: {}, customData: {}, {}", id, customData.ToString(Json::Layout::Indented), Stamps(*this));
}

std::string VenueExperience::ToString() const {
    return fmt::format("{},name: {}, projectId: {}, description: {}, tags: {}, variations: {}, spawnLocations: {}, {}",
                       VenueData::ToString(), name, projectId, description, Listed(tags), Listed(variations),
                       Listed(spawnLocations), Stamps(*this));
}

std::string VenueSpawnLocation::ToString() const {
    return fmt::format(
        "{}, name: {}, experienceId: {}, geohash: {}, latitude: {}, longitude: {}, altitude: {}, heading: {}, {}",
        VenueData::ToString(), name, experienceId, geohash, ToText(latitude), ToText(longitude), ToText(altitude),
        ToText(heading), Stamps(*this));
}

std::string VenueZone::ToString() const {
    return fmt::format(
        "{}, projectId: {}, name: {}, description: {}, latitude: {}, longitude: {}, radius: {}, geohash: {}, "
        "tags: {}, {}",
        VenueData::ToString(), projectId, name, description, ToText(latitude), ToText(longitude), ToText(radius),
        geohash, Listed(tags), Stamps(*this));
}

std::string VenueActivator::ToString() const {
    return fmt::format(
        "{}, projectId: {}, experienceId: {}, activationContentId: {}, scheduleId: {}, zoneId: {}, "
        "spawnLocationId: {}, variation: {}, tags: {}, zoneName: {}, activationContentName: {}, scheduleName: {}, "
        "experienceName: {}, spawnLocation: {}",
        VenueData::ToString(), projectId, experienceId, activationContentId, scheduleId, zoneId, spawnLocationId,
        variation, Listed(tags), zoneName, activationContentName, scheduleName, experienceName,
        spawnLocation.ToString());
}

std::string VenueTimeRange::ToString() const {
    return startTime + " - " + endTime;
}

std::string VenueScheduleWeek::ToString() const {
    return fmt::format("Monday: {}, Tuesday: {}, Wednesday: {}, Thursday: {}, Friday: {}, Saturday: {}, Sunday: {}",
                       Listed(monday), Listed(tuesday), Listed(wednesday), Listed(thursday), Listed(friday),
                       Listed(saturday), Listed(sunday));
}

std::string VenueSchedule::ToString() const {
    return fmt::format(
        "{}, projectId: {}, name: {}, description: {}, startDate: {}, endDate: {}, schedule: {}, tags: {}, {}",
        VenueData::ToString(), projectId, name, description, ToText(startDate), ToText(endDate), schedule.ToString(),
        Listed(tags), Stamps(*this));
}

std::string VenueAsset::ToString() const {
    return fmt::format(
        "{}, file:{}, type:{}, orgId:{}, signedUrl:{}, createdAt:{}, createdBy:{}, updatedAt:{}, updatedBy:{}",
        VenueData::ToString(), file, type, orgId, signedUrl, ToText(createdAt), createdBy, ToText(updatedAt),
        updatedBy);
}

std::string VenueProject::ToString() const {
    return fmt::format("{},name: {}, orgId: {}, description: {}, type: {}, {}", VenueData::ToString(), name, orgId,
                       description, type, Stamps(*this));
}

std::string VenueSpatialCapture::ToString() const {
    std::string outputTexts;
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        outputTexts += fmt::format("output[{}]: type: {} assetId: {}, ", i, outputs[i].type, outputs[i].assetId);
    }
    return fmt::format(
        "{}, projectId: {}, name: {}, description: {}, status: {}, signedUrl: {}, spatialCaptureType: {}, tags: {}, "
        "updatedAt: {}, outputs: {}, revisionNumber: {}, precursorSpatialCaptureIds: {}",
        VenueData::ToString(), projectId, name, description, status, signedUrl, spatialCaptureType, Listed(tags),
        ToText(updatedAt), outputTexts, revisionNumber, Listed(precursorSpatialCaptureIds));
}

std::string VenueMetricResponse::ToString() const {
    return fmt::format("metricIds:{}, ", Listed(metricIds));
}

std::string PostVenueSpatialCaptureBodyDTO::ToString() const {
    return fmt::format(
        "projectId: {}, name: {}, description: {}, spatialCaptureType: {}, originalFileName: {}, "
        "geoJSON: Orvane.PlatformV2.GeoJSON, tags: {}, precursorSpatialCaptureId: {}",
        projectId, name, description, spatialCaptureType, originalFileName, Listed(tags),
        precursorSpatialCaptureId.value_or(""));
}

}  // namespace Orvane::PlatformV2
