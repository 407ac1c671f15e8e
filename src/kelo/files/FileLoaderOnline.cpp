#include "kelo/files/FileLoaderOnline.h"

namespace Orvane::Kelo::Core::FileManagement {

Task FileLoaderOnline::InitializeFile() {
    CanLoadFileResult result;
    co_await CanLoadFile(result);
    if (!result.CanLoad) Log::Error("File does not exist! {}", _file.string());
}

Task FileLoaderOnline::CanLoadFile(CanLoadFileResult& result) {
    co_await _fileDownloader.LoadAsset();
    result.CanLoad = IsFile(_file);
    if (result.CanLoad) _fullFilePath = _file;
}

}  // namespace Orvane::Kelo::Core::FileManagement
