/*
 * Answers the venue calls from local collections by taking the URL apart. The public and gateway
 * entry points reduce a URL to a collection name, with an id or without, and pass it to FindById
 * or List; both go through AnswerFrom, which picks the collection. Failures come back as the
 * answer's error text. Tracked metrics are kept in VenueMetrics, the one state that changes here.
 */
#include "venue/offline/OfflineDatabase.h"

#include "engine/net/Url.h"
#include "venue/records/VenueMetricResponse.h"

namespace Orvane::PlatformV2::Request {

namespace {

template <class T>
OfflineAnswer Enveloped(const T& data) {
    return {.data = "{data:" + ToJsonText(data) + "}"};
}

OfflineAnswer InvalidUrl() {
    return {.error = "Invalid URL"};
}

OfflineAnswer InvalidUrl(std::string_view url) {
    return {.error = fmt::format("Invalid URL {}", url)};
}

// Without the mark, find gives npos and substr returns the whole text.
std::string_view Before(std::string_view text, std::string_view mark) {
    return text.substr(0, text.find(mark));
}

}  // namespace

// The answerer is called with a different record type for each collection, so it must be generic,
// and each branch must yield an OfflineAnswer.
template <class Answerer>
OfflineAnswer OfflineDatabase::AnswerFrom(std::string_view collectionName, Answerer answerer) const {
    const Collections all = GetCollections();
    if (collectionName == "experiences") return answerer(all.experiences, "VenueExperience");
    if (collectionName == "zones") return answerer(all.zones, "VenueZone");
    if (collectionName == "activators") return answerer(all.activators, "VenueActivator");
    if (collectionName == "schedules") return answerer(all.schedules, "VenueSchedule");
    if (collectionName == "assets") return answerer(all.assets, "VenueAsset");
    return InvalidUrl();
}

OfflineAnswer OfflineDatabase::FindById(std::string_view collectionName, std::string_view escapedId) const {
    // The id comes from a URL, so it is unescaped before the comparison: "a%20b" finds the record
    // "a b".
    return AnswerFrom(collectionName, [id = UnescapeUrl(escapedId)](const auto& collection, std::string recordType) {
        const auto found = std::ranges::find(collection.records, id, &VenueData::id);
        return found != collection.records.end() ? Enveloped(*found)
                                                 : OfflineAnswer{.error = recordType + " not found"};
    });
}

OfflineAnswer OfflineDatabase::List(std::string_view collectionName) const {
    return AnswerFrom(collectionName, [](const auto& collection, std::string_view) {
        // The stored text is preferred, as it is a complete envelope already; records are wrapped
        // only when there is none.
        return collection.text.empty() ? Enveloped(collection.records)
                                       : OfflineAnswer{.data = std::string(collection.text)};
    });
}

OfflineAnswer OfflineDatabase::AnswerPublicGet(std::string_view url) const {
    const std::vector<std::string_view> parts = Split(url, '/');
    // The last two segments count, whatever precedes them: "api/zones/42" looks up 42 in zones.
    return parts.size() < 2 ? InvalidUrl() : FindById(parts[parts.size() - 2], parts.back());
}

OfflineAnswer OfflineDatabase::AnswerPublicPost(std::string_view url, std::string payload) {
    if (!url.ends_with("/track")) return InvalidUrl();
    VenueMetrics.push_back(std::move(payload));

    VenueMetricResponse response;
    // The count after the push serves as the id, so the first metric gets "1" and the second "2".
    response.metricIds = {std::to_string(VenueMetrics.size())};
    return Enveloped(response);
}

OfflineAnswer OfflineDatabase::AnswerGatewayGet(std::string_view url) const {
    constexpr std::string_view Venue = "venue/";
    constexpr std::string_view OfProject = "?projectId=";
    constexpr std::string_view OfOrganisation = "?orgId=";

    if (!Contains(url, Venue)) return InvalidUrl(url);
    // Keeps what follows the first "venue/", up to a second one if there is any:
    // "api/venue/zones?projectId=7" leaves "zones?projectId=7", which lists zones. The project id
    // itself does not filter the list.
    const std::string_view call = Before(url.substr(url.find(Venue) + Venue.size()), Venue);

    if (Contains(call, OfProject)) {
        // Assets belong to an organisation, not to a project.
        return Before(call, OfProject) == "assets" ? InvalidUrl() : List(Before(call, OfProject));
    }
    if (Contains(call, OfOrganisation))
        return Before(call, OfOrganisation) == "assets" ? List("assets") : InvalidUrl(url);

    // Reached without either query: "zones/42" gives the collection and the id, and segments after
    // these two are ignored.
    const std::vector<std::string_view> parts = Split(call, '/');
    return parts.size() < 2 ? InvalidUrl(url) : FindById(parts[0], parts[1]);
}

}  // namespace Orvane::PlatformV2::Request
