#pragma once

#include "kelo/models/KeloModelConfig.h"
#include "sps/config/PerLocationSettings.h"

namespace Orvane::Kelo::SPS {

/// The settings asset of spatial positioning. At run time only its three switches change.
class SPSConfigSettings {
public:
    using Model = Asset<Core::KeloModelConfig>;

    const Model& GetCurrentExtractor() const { return _isUsingAlternativeExtractor ? alternativeExtractor : extractor; }
    const Model& GetCurrentMatcher() const { return _isUsingAlternativeMatcher ? alternativeMatcher : matcher; }
    const Model& GetFilteredMatcher() const { return filteredMatcher; }
    bool DoesAlternativeExtractorExist() const { return alternativeExtractor && alternativeExtractor->IsValid(); }
    bool DoesAlternativeMatcherExist() const { return alternativeMatcher && alternativeMatcher->IsValid(); }

    bool IsUsingAlternativeExtractor() const { return _isUsingAlternativeExtractor; }
    void SetAlternativeExtractor(bool use) { _isUsingAlternativeExtractor = use; }
    bool IsUsingAlternativeMatcher() const { return _isUsingAlternativeMatcher; }
    void SetAlternativeMatcher(bool use) { _isUsingAlternativeMatcher = use; }
    bool IsUsingKeloSmoothing() const { return _isUsingKeloSmoothing; }
    void SetKeloSmoothing(bool use) { _isUsingKeloSmoothing = use; }

    /// A copy of the settings that the location's first entry picks, or of the first settings when it has no entry.
    PerLocationSettings InstantiateLocationSettings(std::string_view location) const;

    /// Every field, with the models written out, as the native engine reads them.
    Json ToJson() const;
    /// One line, for the developer overlay.
    std::string ToString() const;

    void Describe(Fields& fields);

    /// Where the models' files are, among the packed files.
    std::string modelFolder;
    Model extractor;
    Model alternativeExtractor;
    Model matcher;
    Model alternativeMatcher;
    /// Only its key is sent; it is never registered.
    Model filteredMatcher;

    std::vector<SPSLocation> locationList;
    std::vector<PerLocationSettings> locationSettings;
    AveragePoseSmootherSettings averagePoseSmootherSettings;
    OneEuroSmootherSettings oneEuroSmootherSettings;

    // The native engine's switches.
    bool runFeatureExtractionOnly = false;
    bool cropImageIOS = false;
    bool runAsync = true;
    std::string matcherType = "NN";

    int predictionsToIgnoreAfterReset = 0;
    std::string name = "SPSConfigSettings";

private:
    bool _isUsingAlternativeExtractor = false;
    bool _isUsingAlternativeMatcher = false;
    bool _isUsingKeloSmoothing = false;
};

/// Throws `NullReferenceError`, naming the field, for a model that the asset leaves unset.
const std::string& KeyOf(const SPSConfigSettings::Model& model, std::string_view field);

}  // namespace Orvane::Kelo::SPS
