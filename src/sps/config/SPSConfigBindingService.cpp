/*
 * Gets the engine ready in a fixed order: models are loaded and registered, location files are
 * made local, and only then is the configuration sent that relies on both. Later changes go out as
 * a full configuration, with the active locations, or as a compact one without them. Both take the
 * models from the settings' current switches.
 */
#include "sps/config/SPSConfigBindingService.h"

#include "ar/helpers/Utils.h"
#include "kelo/files/FileManager.h"
#include "kelo/files/RaisedFlag.h"
#include "sps/binding/SPSBindings.h"
#include "sps/config/LocationFolders.h"

namespace Orvane::Kelo::SPS {
namespace {

constexpr const char* ConfigName = "SpatialPositioningSystem";

constexpr const char* SpsFiles[] = {"data1", "data2", "data3", "data4"};
constexpr const char* KmeansFiles[] = {"data3_sorted", "data6", "data7", "data8", "data9"};
constexpr std::string_view KmeansMatcherKey = "kmeans_filter";

// The folder is taken by value because the coroutine outlasts its caller's string while it waits.
// The span may stay a view, since the file lists are constants.
Task LoadFiles(std::string folder, std::span<const char* const> files) {
    for (const char* file : files) co_await Core::FileManagement::FileManager::LoadFile(folder, file, "");
}

}  // namespace

Task SPSConfigBindingService::InitializeConfig(std::vector<SPSLocation> locations, Json locationSettings) {
    // `HasLocation` reads this flag. As a local of the coroutine it spans every wait below, also
    // when one of them ends in an exception.
    const Core::FileManagement::RaisedFlag startingUp(_isStartingUp);
    co_await RegisterModel(_configSettings->extractor);
    co_await RegisterModel(_configSettings->matcher);
    for (const SPSLocation& location : locations) co_await SetupFiles(location.locationName);
    SetLocationInfo(std::move(locationSettings));
    SPSBindings::Feature_SetAsync(_configSettings->runAsync);
}

Task SPSConfigBindingService::RegisterModel(Asset<Core::KeloModelConfig> config) {
    AR::Utils::CheckObject(config, "The model to register");
    Log::Warning("Registering Model {}", config->ToJsonString());
    // The load has to finish before the callback hears of the model.
    co_await config->Load(_configSettings->modelFolder);
    _registerModel(config->ToJsonString());
}

Task SPSConfigBindingService::SetupFiles(std::string name) {
    const std::string folder = RelativeLocationFolder(name);
    co_await LoadFiles(folder, SpsFiles);
    // Only this matcher needs the second list, which makes 9 files instead of 4. `UpdateConfig`
    // loads no files, so a switch to this matcher needs `SetupFiles` as well.
    if (KeyOf(_configSettings->GetCurrentMatcher(), "matcher") == KmeansMatcherKey) {
        co_await LoadFiles(folder, KmeansFiles);
    }
}

Task SPSConfigBindingService::ReloadLocation(std::string locationName, Json locationSettings) {
    co_await SetupFiles(std::move(locationName));
    SetLocationInfo(std::move(locationSettings));
}

// Only this form carries the active locations and the filtered matcher's key. If a needed model is
// unset, `KeyOf` throws before anything is sent.
void SPSConfigBindingService::SetLocationInfo(Json locationSettings) {
    Json config = _configSettings->ToJson();
    config.Set("activeLocationSettings", std::move(locationSettings));
    AddCurrentModels(config);
    config.Set("modelFilePathFilteredMatcher", KeyOf(_configSettings->GetFilteredMatcher(), "filteredMatcher"));

    const std::string text = config.ToString(Json::Layout::Indented);
    Log::Info("SPSConfigBindingService: JSON: {}", text);
    ConfigUpdate(ConfigName, text);
}

void SPSConfigBindingService::UpdateConfig() {
    Json config = _configSettings->ToJson();
    AddCurrentModels(config);
    ConfigUpdate(ConfigName, config.ToString());
}

// During start-up a listed location counts even before its folder exists; afterwards only the
// folder does. Unless the first test succeeds, each call reads the directory.
bool SPSConfigBindingService::HasLocation(const std::string& name) const {
    const bool isListed = std::ranges::count(_configSettings->locationList, name, &SPSLocation::locationName) > 0;
    return (_isStartingUp && isListed) || std::ranges::count(GetLocationNames(), name) > 0;
}

std::vector<std::string> SPSConfigBindingService::GetLocationNames() {
    std::vector<std::string> names;
    std::error_code noFolder;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception, as before the first download.
    for (const auto& entry : std::filesystem::directory_iterator(LocalLocationsFolder(), noFolder)) {
        if (entry.is_directory()) names.push_back(entry.path().filename());
    }
    return names;
}

void SPSConfigBindingService::ConfigUpdate(const std::string& configName, const std::string& settings) {
    SPSBindings::Config_Update(configName, settings);
}

// Sends the keys of the models that the switches pick, so a switch reaches the engine only once a
// configuration is sent again.
void SPSConfigBindingService::AddCurrentModels(Json& config) const {
    config.Set("modelFilePathExtractor", KeyOf(_configSettings->GetCurrentExtractor(), "extractor"));
    config.Set("modelFilePathMatcher", KeyOf(_configSettings->GetCurrentMatcher(), "matcher"));
}

}  // namespace Orvane::Kelo::SPS
