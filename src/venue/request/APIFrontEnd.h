#pragma once

#include "ar/AbstractFeature.h"
#include "venue/offline/LocalDatabase.h"
#include "venue/request/APISettings.h"

namespace Orvane::PlatformV2 {

/// The base of the components through which a template reaches the platform.
template <class Settings>
class APIFrontEnd : public AR::AbstractFeature {
public:
    void Describe(Fields& fields) override { fields("settings", settings); }

    /// Read anew at each call.
    Asset<Settings> settings;

protected:
    /// Made by the first call that needs it.
    std::shared_ptr<Request::LocalDatabase> _localDatabase;

private:
    void Start() override { CheckedSettings(settings); }
};

}  // namespace Orvane::PlatformV2
