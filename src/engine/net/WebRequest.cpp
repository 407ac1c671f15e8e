/*
 * Sends the request on construction. The receiver co-owns the place for the answer, so a late one
 * can still be stored after the request is gone.
 */
#include "engine/net/WebRequest.h"

#include "engine/core/Global.h"
#include "engine/net/HttpClient.h"

namespace Engine {

WebRequest::WebRequest(HttpRequest request) : _answer(std::make_shared<std::optional<HttpResponse>>()) {
    Global<HttpClient>().Send(std::move(request),
                              [answer = _answer](HttpResponse response) { *answer = std::move(response); });
}

}  // namespace Engine
