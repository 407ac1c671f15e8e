#pragma once

#include "venue/request/IVenueAPIRequestHandler.h"
#include "venue/request/MaskSecrets.h"
#include "venue/request/VenueV2Response.h"

namespace Orvane::PlatformV2::Request::RequestHandler {

/// Runs the exchange and calls exactly one of the callbacks. That is never within the frame of the call, so callers
/// meet the same order of events offline as on the web.
template <class T>
Task MakeRequest(HandlerPtr requestHandler, SuccessCallback<T> successCallback, FailureCallback failureCallback) {
    const std::uint64_t firstFrame = Time::Frame();
    co_await requestHandler->SendRequest();
    if (Time::Frame() == firstFrame) co_await NextFrame();

    if (!requestHandler->GetError().empty()) co_return failureCallback(requestHandler->GetError());

    std::optional<VenueV2Response<T>> envelope = VenueV2Response<T>::Read(requestHandler->GetResponse());
    if (!envelope) co_return failureCallback(UnreadableJsonError(requestHandler->GetResponse()));
    if (!envelope->errors.empty()) co_return failureCallback(envelope->ErrorText());
    successCallback(std::move(envelope->data));
}

}  // namespace Orvane::PlatformV2::Request::RequestHandler
