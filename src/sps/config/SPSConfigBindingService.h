#pragma once

#include "sps/config/SPSConfigSettings.h"

namespace Orvane::Kelo::SPS {

/// Gives the native engine what it needs to localise: the models, the locations' files and the configuration.
/// `locationSettings` is always the JSON object of the active locations. The service outlives its tasks.
class SPSConfigBindingService {
public:
    using RegisterModelCallback = std::function<void(const std::string& modelJson)>;

    SPSConfigBindingService(Asset<SPSConfigSettings> configSettings, RegisterModelCallback registerModel)
        : _configSettings(std::move(configSettings)), _registerModel(std::move(registerModel)) {}

    Task InitializeConfig(std::vector<SPSLocation> locations, Json locationSettings);
    Task RegisterModel(Asset<Core::KeloModelConfig> config);
    /// Makes a location's database files local.
    Task SetupFiles(std::string name);
    Task ReloadLocation(std::string locationName, Json locationSettings);

    /// Sends the full configuration, and logs it.
    void SetLocationInfo(Json locationSettings);
    /// Sends the compact configuration, which leaves the locations as they are.
    void UpdateConfig();

    /// Whether the location has a folder on the device, or the start-up under way is about to give it one.
    bool HasLocation(const std::string& name) const;
    /// Those of the locations that have a folder on the device.
    static std::vector<std::string> GetLocationNames();
    static void ConfigUpdate(const std::string& configName, const std::string& settings);

private:
    void AddCurrentModels(Json& config) const;

    Asset<SPSConfigSettings> _configSettings;
    RegisterModelCallback _registerModel;
    bool _isStartingUp = false;
};

}  // namespace Orvane::Kelo::SPS
