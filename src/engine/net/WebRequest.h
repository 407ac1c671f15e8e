#pragma once

#include <memory>
#include <optional>

#include "engine/net/Http.h"
#include "engine/tasks/Waits.h"

namespace Engine {

/// A request that is under way from the moment this is made: `HttpResponse response = co_await WebRequest(request);`.
/// It never throws and never ends within the frame that sent it. Dropping it drops only the answer: the request
/// runs to its end.
class [[nodiscard]] WebRequest final : public Wait {
public:
    explicit WebRequest(HttpRequest request);

    bool IsOver() override { return _answer->has_value(); }
    /// Once it is over.
    const HttpResponse& Response() const { return _answer->value(); }

    HttpResponse await_resume() const { return std::move(_answer->value()); }

private:
    std::shared_ptr<std::optional<HttpResponse>> _answer;
};

}  // namespace Engine
