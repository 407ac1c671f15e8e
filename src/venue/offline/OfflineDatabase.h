#pragma once

#include "venue/Prelude.h"
#include "venue/records/VenueActivator.h"
#include "venue/records/VenueAsset.h"
#include "venue/records/VenueExperience.h"
#include "venue/records/VenueSchedule.h"
#include "venue/records/VenueZone.h"

namespace Orvane::PlatformV2::Request {

/// An envelope's text, or an error.
struct OfflineAnswer {
    std::string data;
    std::string error;
};

/// Records that answer in the platform's place, by the paths that it serves.
class OfflineDatabase {
public:
    virtual ~OfflineDatabase() = default;

    /// A path that ends in a collection's name and an id.
    OfflineAnswer AnswerPublicGet(std::string_view url) const;
    /// A path that ends in "track". The id that the event gets is the count of all so far.
    OfflineAnswer AnswerPublicPost(std::string_view url, std::string payload);
    /// A record by id, or a whole collection whatever project or organisation is asked for.
    OfflineAnswer AnswerGatewayGet(std::string_view url) const;

    /// The bodies of the metric posts, oldest first.
    std::vector<std::string> VenueMetrics;

protected:
    template <class Record>
    struct Collection {
        const std::vector<Record>& records;
        /// The answer for the whole list, where there is one ready.
        std::string_view text = {};
    };

    struct Collections {
        Collection<VenueExperience> experiences;
        Collection<VenueZone> zones;
        Collection<VenueActivator> activators;
        Collection<VenueSchedule> schedules;
        Collection<VenueAsset> assets;
    };

private:
    virtual Collections GetCollections() const = 0;

    template <class Answerer>
    OfflineAnswer AnswerFrom(std::string_view collectionName, Answerer answerer) const;
    OfflineAnswer FindById(std::string_view collectionName, std::string_view escapedId) const;
    OfflineAnswer List(std::string_view collectionName) const;
};

}  // namespace Orvane::PlatformV2::Request
