/*
 * Defines the records that travel as JSON for manifests and their assets. Each record's Describe
 * pairs its members with their JSON names, and Envelope wraps a record as "data" beside "meta" and
 * "errors". The names are the wire format: renaming a member is harmless, but changing its string
 * breaks the exchange.
 */
#pragma once

#include "venue/Prelude.h"

namespace Orvane::PlatformV2::Manifest {

using JsonMap = std::map<std::string, Json>;

struct ManifestAssetEntry {
    std::string Type;
    std::string AssetId;

    void Describe(Fields& fields) {
        fields("type", Type);
        fields("assetId", AssetId);
    }
};

/// A project's assets, by the names that its apps know them by.
struct ManifestPayload {
    std::string Id;
    // ManifestLine looks up "projectId" and "id" in "data" under these same names, so a change in
    // Describe would also stop stored lines from being matched.
    std::string ProjectId;
    // Zero is the default, so text written with JsonUtil::Settings leaves the version out.
    int Version = 0;
    std::map<std::string, ManifestAssetEntry> AssetEntries;

    void Describe(Fields& fields) {
        fields("id", Id);
        fields("projectId", ProjectId);
        fields("version", Version);
        fields("assetEntries", AssetEntries);
    }
};

// Has neither id nor version, unlike ManifestPayload.
struct ManifestCreateBody {
    std::string ProjectId;
    std::map<std::string, ManifestAssetEntry> AssetEntries;

    void Describe(Fields& fields) {
        fields("projectId", ProjectId);
        fields("assetEntries", AssetEntries);
    }
};

/// Sizes are bytes, and time stamps milliseconds since 1970.
struct AssetPayload {
    std::string Id;
    std::string File;
    std::int64_t FileSize = 0;
    std::string Type;
    std::string OrgId;
    std::string StorageFileName;
    std::string MimeType;
    std::string SignedUrl;
    std::optional<JsonMap> CustomData;
    std::int64_t CreatedAt = 0;
    std::string CreatedBy;
    std::int64_t UpdatedAt = 0;
    std::string UpdatedBy;

    void Describe(Fields& fields) {
        fields("id", Id);
        fields("file", File);
        fields("fileSize", FileSize);
        fields("type", Type);
        fields("orgId", OrgId);
        fields("storageFileName", StorageFileName);
        fields("mimeType", MimeType);
        fields("signedUrl", SignedUrl);
        fields("customData", CustomData);
        fields("createdAt", CreatedAt);
        fields("createdBy", CreatedBy);
        fields("updatedAt", UpdatedAt);
        fields("updatedBy", UpdatedBy);
    }
};

// The members are optional so that an absent part can be told from an empty one, such as no
// "errors" from an empty list.
template <class T>
struct Envelope {
    std::optional<T> Data;
    std::optional<JsonMap> Meta;
    std::optional<std::vector<std::string>> Errors;

    void Describe(Fields& fields) {
        fields("data", Data);
        fields("meta", Meta);
        fields("errors", Errors);
    }
};

// These are types of their own, not aliases, and inherit Describe. A member added to one of them
// is not described until that type gets a Describe that also covers the inherited members.
struct GetManifestResponse : Envelope<ManifestPayload> {};
struct CreateManifestResponse : Envelope<ManifestPayload> {};
struct AssetEnvelope : Envelope<AssetPayload> {};
struct AssetDeleteResponse : Envelope<AssetPayload> {};

}  // namespace Orvane::PlatformV2::Manifest
