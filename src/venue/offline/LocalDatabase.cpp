/*
 * Loads five fixture texts from the resources, parses each into records, and hands out both forms
 * together. The text serves whole listings and the records serve lookups by id, so both must come
 * from the same fixture.
 */
#include "venue/offline/LocalDatabase.h"

#include "venue/request/VenueV2Response.h"

namespace Orvane::PlatformV2::Request {

namespace {

std::string Fixture(const std::string& name) {
    return Resources::ReadBytes("VenueFixtures/" + name, ".json").value_or("");
}

template <class Record>
std::vector<Record> ExtractData(std::string_view data) {
    auto envelope = VenueV2Response<std::vector<Record>>::Read(data);
    AR::Utils::CheckObject(envelope, "The envelope of a venue fixture");
    return std::move(envelope->data);
}

}  // namespace

// Members are initialised in the order of their declaration, not of this list. The texts are
// declared before the vectors parsed from them; moving a vector above its text in the class would
// read a string that is not yet constructed.
LocalDatabase::LocalDatabase()
    : ExperienceData(Fixture("Experiences")),
      ZoneData(Fixture("Zones")),
      ActivatorData(Fixture("Activators")),
      ScheduleData(Fixture("Schedules")),
      AssetData(Fixture("Assets")),
      VenueZones(ExtractData<VenueZone>(ZoneData)),
      VenueActivators(ExtractData<VenueActivator>(ActivatorData)),
      VenueSchedules(ExtractData<VenueSchedule>(ScheduleData)),
      VenueAssets(ExtractData<VenueAsset>(AssetData)),
      VenueExperiences(ExtractData<VenueExperience>(ExperienceData)) {}

OfflineDatabase::Collections LocalDatabase::GetCollections() const {
    return {
        .experiences = {VenueExperiences, ExperienceData},
        .zones = {VenueZones, ZoneData},
        .activators = {VenueActivators, ActivatorData},
        .schedules = {VenueSchedules, ScheduleData},
        .assets = {VenueAssets, AssetData},
    };
}

}  // namespace Orvane::PlatformV2::Request
