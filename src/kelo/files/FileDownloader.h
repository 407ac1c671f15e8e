#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ar/Prelude.h"
#include "venue/assets/ExternalVenueAssetService.h"

namespace Orvane::Kelo::Core::FileManagement {

using PlatformV2::FileManagement::ExternalVenueAssetService;
using PlatformV2::FileManagement::IVenueAssetService;

struct DownloadResult {
    bool Success = false;
    std::string Error;
    std::int64_t Bytes = 0;
    float Seconds = 0;
};

/// Keeps the folder of one venue asset, a zip on the venue platform, up to date. It outlives its tasks.
class FileDownloader {
public:
    /// Of the zip's download, in seconds.
    static constexpr int Timeout = 20;

    /// A fetched record counts as fresh for `metaTtlSeconds`. Since `folder` is replaced whole, one that does not lie
    /// below the persistent data folder is an `ArgumentError`; so is a missing service.
    FileDownloader(const Path& folder, std::string assetId, std::shared_ptr<IVenueAssetService> assetService,
                   float metaTtlSeconds);
    FileDownloader(const Path& folder, std::string assetId, Asset<PlatformV2::ExternalAPIFeatureSettings> settings,
                   ExternalVenueAssetService::Getter getter);

    /// Afterwards the folder holds the newest asset or, when anything failed, what it held before.
    Task LoadAsset();

    const Path& LocalFolderPath() const { return _folder; }
    const Path& GetFolderPath() const { return _folder; }

    /// Has the next load fetch the record, however fresh it is.
    void InvalidateMetadataCache() { _lastMetaFetchTime.reset(); }

private:
    Task InitializeAssetData();
    bool IsRecordFresh() const;
    bool ShouldUpdate() const;
    float GetFolderLastTouchedTime() const;

    Task GetAssetZipAndUnpack(DownloadResult& result);
    /// Gives the text of its failure, or nothing.
    std::optional<std::string> Install(std::string_view zipBytes) const;
    void Unpack(const Path& zip) const;

    Path _folder;
    std::string _assetId;
    std::shared_ptr<IVenueAssetService> _assetService;
    bool _hasVenueAsset = false;
    /// The last load has got to the end of its download, or needed none.
    bool _isDone = false;
    bool _requested = false;
    bool _venueDataRequested = false;
    std::optional<float> _lastMetaFetchTime;
    float _metaTtlSeconds;
    PlatformV2::VenueAsset _venueAssetData;
};

}  // namespace Orvane::Kelo::Core::FileManagement
