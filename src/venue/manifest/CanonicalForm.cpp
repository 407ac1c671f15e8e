#include "venue/manifest/CanonicalForm.h"

namespace Orvane::PlatformV2::Manifest {

namespace {

constexpr std::string_view EntryPreferredOrder[] = {"type", "assetId"};

/// Keys sort by their UTF-16 code units. UTF-8 bytes sort the same way, except that the characters which begin with
/// these two bytes come after all that take a surrogate pair.
int CodeUnitRank(unsigned char byte) {
    return byte == 0xEE || byte == 0xEF ? byte + 0x100 : byte;
}

void SortKeys(Json& object, std::span<const std::string_view> preferred) {
    std::ranges::sort(object.AsObject(), [preferred](const Json::Member& a, const Json::Member& b) {
        const auto placeOfA = std::ranges::find(preferred, a.first);
        const auto placeOfB = std::ranges::find(preferred, b.first);
        if (placeOfA != placeOfB) return placeOfA < placeOfB;
        return std::ranges::lexicographical_compare(a.first, b.first, {}, CodeUnitRank, CodeUnitRank);
    });
}

void CanonicalizeValue(std::string_view parentKey, Json& value);

void CanonicalizeObject(Json& object, std::span<const std::string_view> preferred) {
    SortKeys(object, preferred);
    for (auto& [key, value] : object.AsObject()) CanonicalizeValue(key, value);
}

void CanonicalizeAssetEntries(Json& entries) {
    SortKeys(entries, {});
    for (auto& [name, entry] : entries.AsObject()) {
        if (entry.IsObject()) CanonicalizeObject(entry, EntryPreferredOrder);
    }
}

void CanonicalizeValue(std::string_view parentKey, Json& value) {
    if (value.IsArray()) {
        for (Json& element : value.AsArray()) CanonicalizeValue(parentKey, element);
    } else if (value.IsObject() && parentKey == "assetEntries") {
        CanonicalizeAssetEntries(value);
    } else if (value.IsObject()) {
        CanonicalizeObject(value, {});
    }
}

}  // namespace

Json CanonicalizeData(Json data) {
    CanonicalizeObject(data, DataPreferredOrder);
    return data;
}

Json NormalizeEnvelope(const Json& object) {
    return Json::Object({
        {"data", CanonicalizeData(object["data"].IsObject() ? object["data"] : object)},
        {"meta", object["meta"].IsObject() ? object["meta"] : Json::Object()},
        {"errors", object["errors"].IsArray() ? object["errors"] : Json(Json::Array())},
    });
}

}  // namespace Orvane::PlatformV2::Manifest
