#pragma once

#include "venue/Prelude.h"

namespace Orvane::PlatformV2::Manifest {

/// The keys that come first in a stored manifest.
inline constexpr std::string_view DataPreferredOrder[] = {
    "id", "projectId", "version", "assetEntries", "createdBy", "createdAt", "updatedAt", "deletedAt", "orgId"};

/// A manifest with the keys of all its objects in a fixed order, so that equal manifests are equal texts.
Json CanonicalizeData(Json data);

/// The envelope "data", "meta", "errors" of an object that is an envelope or a bare manifest.
Json NormalizeEnvelope(const Json& object);

}  // namespace Orvane::PlatformV2::Manifest
