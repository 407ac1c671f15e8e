#pragma once

#include "ar/Prelude.h"

namespace Orvane::PlatformV2 {

/// What all of the platform's records have. Time stamps are milliseconds since 1970, which a float holds only to
/// about two minutes.
struct VenueData {
    std::string id;
    /// `customData` as text, which is how a `VenueDatabase` has it.
    std::string customDataString;
    Json customData = Json::Object();
    float createdAt = 0;
    std::string createdBy;
    /// 0 when it was never changed.
    float updatedAt = 0;
    std::string updatedBy;

    virtual ~VenueData() = default;

    bool IsEmpty() const { return id.empty(); }
    /// For the log.
    virtual std::string ToString() const;

    void Describe(Fields& fields) {
        fields("id", id);
        fields("customDataString", customDataString);
        fields("customData", customData);
        fields.Check(customData.IsObject(), "customData", "expected an object");
        fields("createdAt", createdAt);
        fields("createdBy", createdBy);
        fields("updatedAt", updatedAt);
        fields("updatedBy", updatedBy);
    }

protected:
    VenueData() = default;
};

}  // namespace Orvane::PlatformV2
