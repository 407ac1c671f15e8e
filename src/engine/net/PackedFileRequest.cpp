/*
 * Answers from the app archive in the form of a web response. A pool job does the reading and
 * co-owns the response it writes to, so that memory outlives a dropped request; exceptions become
 * error texts. The wait ends with the job or at the time limit, whichever comes first.
 */
#include "engine/net/PackedFileRequest.h"

#include "engine/content/AppArchive.h"
#include "engine/core/Global.h"

namespace Engine {
namespace {

HttpResponse Answer(const AppArchive& archive, const std::string& path) {
    try {
        std::optional<std::string> bytes = archive.Read(path);
        if (!bytes) return {.status = 404, .error = "The app archive has no " + path};
        return {.status = 200, .body = std::move(*bytes)};
    } catch (const std::exception& error) {
        return {.error = error.what()};
    }
}

}  // namespace

PackedFileRequest::PackedFileRequest(std::string archivePath, int timeoutSeconds) : _timeoutSeconds(timeoutSeconds) {
    _reading = Global<ThreadPool>().Run([&archive = Global<AppArchive>(), path = std::move(archivePath),
                                         response = _response] { *response = Answer(archive, path); });
}

bool PackedFileRequest::IsOver() {
    return _reading.HasEnded() || _stopwatch.ElapsedMilliseconds() >= 1000.0 * _timeoutSeconds;
}

HttpResponse PackedFileRequest::await_resume() const {
    // Until the job has ended it may still be writing the response, so nothing else may touch it.
    if (!_reading.HasEnded()) return {.error = "The request timed out"};
    return std::move(*_response);
}

}  // namespace Engine
