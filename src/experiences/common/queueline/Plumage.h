#pragma once

#include "engine/render/Material.h"
#include "experiences/common/Prelude.h"

namespace Templates::Experiences {

/// The settings asset of the colours that a kind of bird comes in.
struct PlumageData {
    /// What is coloured: every renderer that has one of these.
    std::vector<Asset<Material>> materials;
    /// Each has a colour for each material.
    std::vector<std::vector<Color>> variants;

    void Describe(Fields& fields);
};

/// Gives all of its object's tree, shown or hidden, one variant, drawn when it wakes.
///
///     "Plumage": { "data": "Config/PlumageData" }
class Plumage final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("data", _data); }

private:
    void Awake() override;

    Asset<PlumageData> _data;
};

}  // namespace Templates::Experiences
