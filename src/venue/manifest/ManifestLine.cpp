/*
 * Pairs a line's text with its parsed value, so that keys and comparison work on the value while
 * the file gets the text. Text that does not parse has a null value, and so no keys.
 */
#include "venue/manifest/ManifestLine.h"

#include "venue/manifest/CanonicalForm.h"
#include "venue/manifest/JsonUtil.h"

namespace Orvane::PlatformV2::Manifest {

ManifestLine::ManifestLine(std::string text)
    : _text(std::move(text)), _value(JsonUtil::TryParse(Trim(_text)).value_or(Json())) {}

ManifestLine ManifestLine::Verbatim(std::string_view rawJson) {
    const std::string_view text = Trim(rawJson);
    if (text.find_first_of("\r\n") == text.npos) return ManifestLine(std::string(text));
    if (const std::optional<Json> value = JsonUtil::TryParse(text)) return ManifestLine(value->ToString());
    // Text that is not JSON cannot be made compact, so each break becomes one blank: "a\r\nb"
    // turns into "a b".
    return ManifestLine(ReplaceAll(WithLineFeeds(text), "\n", " "));
}

ManifestLine ManifestLine::Normalized(std::string_view rawJson) {
    const ManifestLine line = Verbatim(rawJson);
    return line._value.IsObject() ? ManifestLine(NormalizeEnvelope(line._value).ToString()) : line;
}

const Json& ManifestLine::TryGetComparableToken() const {
    const Json* const data = _value.Find("data");
    return data ? *data : _value;
}

// A key inside "data" wins over one at the top level. A number is returned as its text, so 7
// matches "7".
std::string ManifestLine::Key(std::string_view name) const {
    const Json* const inData = _value["data"].Find(name);
    const Json& key = inData ? *inData : _value[name];
    if (key.IsNull()) return "";
    if (!key.IsString()) return key.ToString();
    return Trim(key.AsString()).empty() ? "" : key.AsString();
}

std::string WithLineFeeds(std::string_view text) {
    return ReplaceAll(ReplaceAll(text, "\r\n", "\n"), "\r", "\n");
}

}  // namespace Orvane::PlatformV2::Manifest
