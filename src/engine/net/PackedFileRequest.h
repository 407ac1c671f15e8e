#pragma once

#include <memory>
#include <string>

#include "engine/net/Http.h"
#include "engine/platform/Clock.h"
#include "engine/tasks/ThreadPool.h"

namespace Engine {

/// A web request for a file of the app archive: `HttpResponse response = co_await PackedFileRequest(path, 10);`.
/// It is apart from `WebRequest`, so that no address from outside can name a file of the app.
class [[nodiscard]] PackedFileRequest final : public Wait {
public:
    PackedFileRequest(std::string archivePath, int timeoutSeconds);

    bool IsOver() override;
    HttpResponse await_resume() const;

private:
    std::shared_ptr<HttpResponse> _response = std::make_shared<HttpResponse>();
    PoolJob _reading;
    Stopwatch _stopwatch;
    int _timeoutSeconds;
};

}  // namespace Engine
