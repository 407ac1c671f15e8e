#pragma once

#include "ar/helpers/JsonHelpers.h"

namespace Orvane::PlatformV2::Request {

/// The envelope of every answer. `T` is a record or a list of them.
template <class T>
struct VenueV2Response {
    T data;
    std::vector<std::string> errors;

    /// Nothing when the answer is not JSON, or JSON of another shape.
    static std::optional<VenueV2Response> Read(std::string_view answer) {
        try {
            return FromJsonText<VenueV2Response>(answer, AR::JsonHelpers::DefaultSerializerSettings);
        } catch (const InvalidDataError&) {
            return std::nullopt;
        }
    }

    /// Empty only when there are no errors, even if the server gave one no text.
    std::string ErrorText() const {
        return errors.size() == 1 && errors[0].empty() ? "Unknown error" : Join(errors, ", ");
    }

    void Describe(Fields& fields) {
        fields("data", data);
        fields("errors", errors);
    }
};

}  // namespace Orvane::PlatformV2::Request
