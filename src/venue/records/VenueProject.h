#pragma once

#include "venue/records/VenueData.h"

namespace Orvane::PlatformV2 {

struct VenueProject final : VenueData {
    std::string name;
    std::string orgId;
    std::string description;
    std::string type;

    std::string ToString() const override;

    void Describe(Fields& fields) {
        VenueData::Describe(fields);
        fields("name", name);
        fields("orgId", orgId);
        fields("description", description);
        fields("type", type);
    }
};

}  // namespace Orvane::PlatformV2
