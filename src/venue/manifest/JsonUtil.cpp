/*
 * Parses JSON text and prints it indented, turning a syntax error into an empty result or the
 * unchanged input, so that callers need no handler for it.
 */
#include "venue/manifest/JsonUtil.h"

namespace Orvane::PlatformV2::Manifest::JsonUtil {

std::string Pretty(std::string_view json) {
    if (Trim(json).empty()) return "";
    const std::optional<Json> document = TryParse(json);
    return document ? document->ToString(Json::Layout::Indented) : std::string(json);
}

std::optional<Json> TryParse(std::string_view json) {
    try {
        return Json::Parse(json);
    } catch (const JsonSyntaxError&) {
        return std::nullopt;
    }
}

}  // namespace Orvane::PlatformV2::Manifest::JsonUtil
