#include "kelo/files/FileDownloader.h"

#include <cmath>
#include <limits>

#include "engine/files/FolderSwap.h"
#include "engine/files/ZipReader.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Clock.h"
#include "kelo/files/PackedMark.h"
#include "kelo/files/RaisedFlag.h"

namespace Orvane::Kelo::Core::FileManagement {
namespace {

constexpr std::string_view TemporaryZip = "venue_tmp.zip";

/// `folder` in its plain form, without a slash at its end.
Path BelowPersistentData(const Path& folder) {
    const Path plain = (folder / "").lexically_normal().parent_path();
    const Path below = plain.lexically_relative(CurrentPlatform().folders.persistentData.lexically_normal());
    if (below.empty() || below == "." || !StaysInside(below.string())) {
        throw ArgumentError(
            fmt::format("Cannot download into '{}': it is not below the persistent data folder", folder.string()));
    }
    return plain;
}

void Fail(DownloadResult& result, std::string error) {
    result.Error = std::move(error);
    Log::Error(result.Error);
}

}  // namespace

FileDownloader::FileDownloader(const Path& folder, std::string assetId,
                               std::shared_ptr<IVenueAssetService> assetService, float metaTtlSeconds)
    : _folder(BelowPersistentData(folder)),
      _assetId(std::move(assetId)),
      _assetService(std::move(assetService)),
      _metaTtlSeconds(metaTtlSeconds) {
    if (!_assetService) throw ArgumentError("assetService is null");
    FolderSwap::Recover(_folder);
}

FileDownloader::FileDownloader(const Path& folder, std::string assetId,
                               Asset<PlatformV2::ExternalAPIFeatureSettings> settings,
                               ExternalVenueAssetService::Getter getter)
    : FileDownloader(folder, std::move(assetId),
                     std::make_shared<ExternalVenueAssetService>(std::move(settings), std::move(getter)), 0) {}

Task FileDownloader::LoadAsset() {
    co_await InitializeAssetData();
    if (!_hasVenueAsset || !ShouldUpdate()) {
        _isDone = true;
        co_return;
    }

    _isDone = false;
    co_await Until([this] { return !_requested; });
    if (_isDone) co_return;

    const RaisedFlag downloading(_requested);
    DownloadResult result;
    co_await GetAssetZipAndUnpack(result);
    _isDone = true;
}

Task FileDownloader::InitializeAssetData() {
    if (_venueDataRequested) Log::Info("Waiting for Venue Data Requested");
    co_await Until([this] { return !_venueDataRequested; });
    if (IsRecordFresh()) co_return;

    const RaisedFlag fetching(_venueDataRequested);
    PlatformV2::FileManagement::VenueAssetResult result;
    co_await _assetService->GetAssetById(_assetId, result);

    _hasVenueAsset = result.Success;
    if (!result.Success) co_return Log::Error("GetAssetById failed for '{}': {}", _assetId, result.Error);
    _venueAssetData = std::move(result.Asset);
    _lastMetaFetchTime = Time::UnscaledNow();
}

bool FileDownloader::IsRecordFresh() const {
    return _hasVenueAsset && _lastMetaFetchTime && Time::UnscaledNow() - *_lastMetaFetchTime < _metaTtlSeconds;
}

// Both times are floats, as the record holds them, so they move in steps of about two minutes.
bool FileDownloader::ShouldUpdate() const {
    const bool wasUpdated = std::abs(_venueAssetData.updatedAt) >= 8 * std::numeric_limits<float>::denorm_min();
    const float assetTime = wasUpdated ? _venueAssetData.updatedAt : _venueAssetData.createdAt;
    const float folderTime = GetFolderLastTouchedTime();
    Log::Info("Asset Last Touched Time: {}  Local Folder Last Touched Time: {}", ToText(assetTime), ToText(folderTime));
    Log::Info("Should Update: {}", ToText(assetTime > folderTime));
    return assetTime > folderTime;
}

float FileDownloader::GetFolderLastTouchedTime() const {
    using namespace std::chrono;
    std::error_code absent;
    const auto written = last_write_time(_folder, absent);
    if (absent || IsFile(PackedMarkOf(_folder))) return 0;
    return static_cast<float>(floor<milliseconds>(file_clock::to_sys(written)).time_since_epoch().count());
}

Task FileDownloader::GetAssetZipAndUnpack(DownloadResult& result) {
    if (_venueAssetData.signedUrl.empty()) co_return Fail(result, "Signed URL is empty");

    const Stopwatch stopwatch;
    const HttpResponse response = co_await WebRequest({.url = _venueAssetData.signedUrl, .timeoutSeconds = Timeout});
    if (!response.Succeeded()) co_return Fail(result, "Failed to download file: " + response.error);
    if (response.body.empty()) co_return Fail(result, "Downloaded data is empty");

    result.Bytes = std::ssize(response.body);
    if (std::optional<std::string> error = Install(response.body)) co_return Fail(result, std::move(*error));

    result.Seconds = static_cast<float>(stopwatch.ElapsedMilliseconds() / 1000);
    Log::Info("{} File Download Time: {:.2f}s", _folder.string(), result.Seconds);
    result.Success = true;
}

// All downloaders share the temporary zip, which is safe because this never waits.
std::optional<std::string> FileDownloader::Install(std::string_view zipBytes) const {
    const Path zip = CurrentPlatform().folders.temporaryCache / TemporaryZip;
    try {
        WriteFile(zip, zipBytes);
    } catch (const IoError& error) {
        return fmt::format("Failed to write temp zip: {}", error.what());
    }

    std::optional<std::string> failure;
    try {
        Unpack(zip);
    } catch (const std::exception& error) {
        failure = fmt::format("Unzip failed: {}", error.what());
    }
    std::error_code ignored;
    remove(zip, ignored);
    return failure;
}

void FileDownloader::Unpack(const Path& zip) const {
    FolderSwap swap(_folder);
    ZipReader(zip).ExtractTo(swap.Draft());
    swap.Commit();
    std::error_code ignored;
    remove(PackedMarkOf(_folder), ignored);
    try {
        swap.RemoveOld();
    } catch (const IoError& error) {
        Log::Warning("Failed to clean folder '{}': {}", _folder.string(), error.what());
    }
}

}  // namespace Orvane::Kelo::Core::FileManagement
