/*
 * Parses the JSON texts that register models and choose what to localise. `AddModel` files a
 * model's paths under its key, and `Update` names the extractor and the matcher by such keys
 * without looking them up. The two can therefore come in either order, as long as both have come
 * before `CheckModels` brings them together.
 */
#include "sim/kelo/localiser/LocaliserConfig.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Sim::Kelo {
namespace {

using Json = nlohmann::json;

void ListFiles(const Json& model, std::vector<std::filesystem::path>& files) {
    const std::string type = model.at("modelType");
    if (type == "Nested") {
        // Stages count from 1 and end at the first gap: after "model1" and "model2", a "model4" is
        // not read.
        for (int stage = 1; model.contains(fmt::format("model{}", stage)); ++stage) {
            ListFiles(model[fmt::format("model{}", stage)], files);
        }
    } else if (type != "Vulkan" && type != "Metal" && type != "Function") {
        files.emplace_back(model.at("modelPath").get<std::string>());
    }
}

LocationConfig ReadLocation(const std::string& name, const Json& settings) {
    // The rate is at least 1 because picture numbers are divided by it. A field that is missing
    // throws.
    return {.name = name,
            .databaseFolder = settings.at("databaseFolderPath").get<std::string>(),
            .subsampleRate = std::max(settings.at("subsampleRate").get<int>(), 1),
            .overrideImageIndices = settings.at("overrideImageIndices"),
            .enableFiltering = settings.at("enableFiltering"),
            .filteringAngle = settings.at("filteringAngle"),
            .numFilteringImages = settings.at("numFilteringImages")};
}

}  // namespace

void LocaliserConfig::AddModel(std::string_view text) {
    const Json model = Json::parse(text);
    std::vector<std::filesystem::path> files;
    ListFiles(model, files);
    models[model.at("key")] = std::move(files);
}

void LocaliserConfig::Update(std::string_view text) {
    const Json settings = Json::parse(text);
    // Filled in as a copy, so that a throw halfway leaves the present settings whole.
    LocaliserConfig updated = *this;
    updated.extractor = settings.at("modelFilePathExtractor");
    updated.matcher = settings.at("modelFilePathMatcher");
    updated.runFeatureExtractionOnly = settings.at("runFeatureExtractionOnly");
    // An empty list, unlike a missing one, clears the locations.
    if (const auto locations = settings.find("activeLocationSettings"); locations != settings.end()) {
        updated.activeLocations.clear();
        for (const auto& location : locations->items()) {
            updated.activeLocations.push_back(ReadLocation(location.key(), location.value()));
        }
    }
    *this = std::move(updated);
}

void LocaliserConfig::CheckModels() const {
    for (const std::string& key : {extractor, matcher}) {
        const auto model = models.find(key);
        if (model == models.end()) throw std::runtime_error(fmt::format("the model \"{}\" is not registered", key));
        // A model of type "Function" lists no files and passes by being registered.
        for (const std::filesystem::path& file : model->second) {
            if (!is_regular_file(file)) throw std::runtime_error(fmt::format("the model \"{}\" has no file", key));
        }
    }
}

}  // namespace Sim::Kelo
