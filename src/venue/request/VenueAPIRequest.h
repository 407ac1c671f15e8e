/*
 * Turns the raw answer of a transport handler into a typed record. SendRequest waits for the
 * handler, stops at a transport error, then at an answer that cannot be read, and otherwise takes
 * both data and errors from the envelope. The getters hold the outcome once that task has ended.
 */
#pragma once

#include "venue/request/IVenueAPIRequest.h"
#include "venue/request/IVenueAPIRequestHandler.h"
#include "venue/request/MaskSecrets.h"
#include "venue/request/VenueV2Response.h"

namespace Orvane::PlatformV2::Request {

/// A request over any transport. An envelope with errors is an error, and its record is still taken.
template <class T>
class VenueAPIRequest final : public IVenueAPIRequest<T> {
public:
    explicit VenueAPIRequest(HandlerPtr requestHandler) : _requestHandler(std::move(requestHandler)) {}

    Task SendRequest() override {
        co_await _requestHandler->SendRequest();
        if (!_requestHandler->GetError().empty()) co_return Fail(_requestHandler->GetError());

        std::optional<VenueV2Response<T>> envelope = VenueV2Response<T>::Read(_requestHandler->GetResponse());
        if (!envelope) co_return Fail("Unable to deserialize response: " + MaskSecrets(_requestHandler->GetResponse()));
        // Reached only with a readable envelope. After either failure above, _data keeps its
        // former value, so GetError has to be asked first.
        _data = std::move(envelope->data);
        _error = envelope->ErrorText();
    }

    const std::string& GetError() const override { return _error; }
    const T& GetResponse() const override { return _data; }

private:
    void Fail(std::string error) {
        _error = std::move(error);
        Log::Error(_error);
    }

    HandlerPtr _requestHandler;
    T _data;
    std::string _error;
};

}  // namespace Orvane::PlatformV2::Request
