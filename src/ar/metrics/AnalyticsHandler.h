#pragma once

#include "ar/Prelude.h"
#include "engine/net/WebRequest.h"

namespace Orvane::AR {

/// Switches timing metrics on while it is enabled, and sends the queued ones in order, one at a time.
/// It wakes disabled unless the intake's address and key are set.
class AnalyticsHandler final : public Component {
private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    std::optional<WebRequest> _asyncOperation;
};

}  // namespace Orvane::AR
