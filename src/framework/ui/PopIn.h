#pragma once

#include "framework/Prelude.h"

namespace Templates::Shared {

/// Springs its object up to full size each time it is shown, which an animator, keeping its state, would do only once.
///
///     "PopIn": { "from": 0.3, "seconds": 0.4 }
class PopIn final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override { StartTask(Spring()); }

    Task Spring();

    /// The scale that it begins with.
    float _from = 0.9f;
    float _seconds = 0.3f;
};

}  // namespace Templates::Shared
