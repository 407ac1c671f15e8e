#include "venue/request/WebRequestHandler.h"

#include "engine/net/WebRequest.h"
#include "venue/request/MaskSecrets.h"

namespace Orvane::PlatformV2::Request {

namespace {

/// Far beyond any list of records. An answer is parsed and logged within one frame.
constexpr std::size_t MaxAnswerBytes = 16 << 20;

}  // namespace

WebRequestHandler::WebRequestHandler(HttpRequest request, const char* requestLabel, const char* responseLabel)
    : _request(std::move(request)), _requestLabel(requestLabel), _responseLabel(responseLabel) {
    _request.maxAnswerBytes = MaxAnswerBytes;
}

Task WebRequestHandler::SendRequest() {
    Log::Info("Sending {} to URL: {}", _requestLabel, _request.url);
    _response = co_await WebRequest(_request);
    Log::Info("{}: {}", _responseLabel, MaskSecrets(_response.body));
}

}  // namespace Orvane::PlatformV2::Request
