#pragma once

#include "venue/manifest/JsonUtil.h"

/// The local copy of manifests: a file with one on each line. A blank argument does nothing, and a write that fails
/// leaves the file as it was.
namespace Orvane::PlatformV2::Manifest::ManifestManager {

inline constexpr std::string_view SubFolder = "PlatformManifest";
inline constexpr std::string_view FileName = "platformmanifest.json";

/// Makes the file's folder when it is missing. The file is always among the persistent data.
Path GetTargetPath(bool* usingPersistent = nullptr);

// These three throw `IoError`.

/// Keeps the first: stores nothing when a line has the same project id or the same id.
void SaveFromGet(std::string_view rawJson);
/// Replaces the first line with the same project id or, for a manifest without one, the same id. Else it appends.
void SaveFromPostOrPatch(std::string_view rawJson);
/// The same, with a warning when the manifest has neither id.
void UpsertOrReplaceManifestJson(std::string_view rawJson);

// The rest log their errors.

/// Neither normalises the text nor looks at its ids.
void AppendJsonLine(std::string_view rawJson);
/// When it finds any, it also drops blank lines and trims the others.
void RemoveManifestById(std::string_view manifestId);

namespace Detail {

template <class Action>
void LoggingFailure(std::string_view what, Action action) {
    try {
        action();
    } catch (const std::exception& error) {
        Log::Error("[ManifestManager] {}: {}", what, error.what());
    }
}

}  // namespace Detail

template <class T>
void UpsertOrReplaceManifestObject(const T& manifestOrEnvelope) {
    Detail::LoggingFailure("Serialize+UpsertOrReplace failed",
                           [&] { UpsertOrReplaceManifestJson(JsonUtil::ToJson(manifestOrEnvelope)); });
}

template <class T>
void AppendObject(const T& obj) {
    Detail::LoggingFailure("Serialize+Append failed", [&] { AppendJsonLine(JsonUtil::ToJson(obj)); });
}

}  // namespace Orvane::PlatformV2::Manifest::ManifestManager
