#pragma once

#include "venue/Prelude.h"

namespace Orvane::PlatformV2 {

/// One request for a record, which its owner sends, awaits and then reads.
template <class T>
class IVenueAPIRequest {
public:
    virtual ~IVenueAPIRequest() = default;

    virtual Task SendRequest() = 0;
    /// Empty when there is none.
    virtual const std::string& GetError() const = 0;
    /// An empty record until an answer has been read.
    virtual const T& GetResponse() const = 0;

    /// The record's custom data as a `Custom`. Throws `NullReferenceError` when it does not make one.
    template <class Custom>
    Custom GetCustomData() const {
        try {
            Custom custom{};
            ReadValue(JsonCursor(GetResponse().customData, ReadContext{}), custom);
            return custom;
        } catch (const ContentError&) {
            throw NullReferenceError("Unable to Get Custom Data!");
        }
    }
};

template <class T>
using RequestPtr = std::unique_ptr<IVenueAPIRequest<T>>;

}  // namespace Orvane::PlatformV2
