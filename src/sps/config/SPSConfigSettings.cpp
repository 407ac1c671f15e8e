/*
 * Picks a location's settings and writes the asset as JSON for the engine or as text for people.
 * One table of the model fields serves both `Describe` and `ToJson`, which keeps their keys the
 * same.
 */
#include "sps/config/SPSConfigSettings.h"

#include "ar/helpers/Utils.h"

namespace Orvane::Kelo::SPS {
namespace {

// Pairs each key with a pointer to its member; a new model needs a line here to be described and
// written out.
constexpr std::pair<std::string_view, SPSConfigSettings::Model SPSConfigSettings::*> ModelFields[] = {
    {"extractor", &SPSConfigSettings::extractor},
    {"alternativeExtractor", &SPSConfigSettings::alternativeExtractor},
    {"matcher", &SPSConfigSettings::matcher},
    {"alternativeMatcher", &SPSConfigSettings::alternativeMatcher},
    {"filteredMatcher", &SPSConfigSettings::filteredMatcher},
};

}  // namespace

PerLocationSettings SPSConfigSettings::InstantiateLocationSettings(std::string_view location) const {
    const auto entry = std::ranges::find(locationList, location, &SPSLocation::locationName);
    // A location whose entry has index 2 gets `locationSettings[2]`, and one without an entry gets
    // index 0. The list therefore needs at least one element even when no location is listed.
    return At(locationSettings, entry == locationList.end() ? 0 : entry->locationSettingsIndex, "locationSettings");
}

Json SPSConfigSettings::ToJson() const {
    Json json = WriteValue(*this);
    for (const auto& [field, member] : ModelFields) {
        // Puts the model's full contents under its key. An unset model is skipped and stays as
        // `WriteValue` left it.
        if (const Model& model = this->*member) json.Set(field, model->ToPlainJson());
    }
    json.Set("hideFlags", 0);
    return json;
}

// Shows the main extractor and matcher whatever the switches say, and throws when either is unset.
std::string SPSConfigSettings::ToString() const {
    return fmt::format(
        "SPSConfigSettings: spatialPositioningFolder={}, modelFilePath={}, modelFilePathMatcher={}, "
        "cropImageIOS={},runFeatureExtractionOnly={},runAsync={}, matcherType={}useSmoothing ={},",
        modelFolder, KeyOf(extractor, "extractor"), KeyOf(matcher, "matcher"), ToText(cropImageIOS),
        ToText(runFeatureExtractionOnly), ToText(runAsync), matcherType, ToText(_isUsingKeloSmoothing));
}

// The three switches are not listed, so they are not part of the described data.
void SPSConfigSettings::Describe(Fields& fields) {
    fields("modelFolder", modelFolder);
    for (const auto& [field, member] : ModelFields) fields(field, this->*member);
    fields("locationList", locationList);
    fields("locationSettings", locationSettings);
    fields("averagePoseSmootherSettings", averagePoseSmootherSettings);
    fields("oneEuroSmootherSettings", oneEuroSmootherSettings);
    fields("runFeatureExtractionOnly", runFeatureExtractionOnly);
    fields("cropImageIOS", cropImageIOS);
    fields("runAsync", runAsync);
    fields("matcherType", matcherType);
    fields("predictionsToIgnoreAfterReset", predictionsToIgnoreAfterReset);
    fields("name", name);
}

// The reference points into the model, so it must not outlive it.
const std::string& KeyOf(const SPSConfigSettings::Model& model, std::string_view field) {
    AR::Utils::CheckObject(model, field);
    return model->key;
}

}  // namespace Orvane::Kelo::SPS
