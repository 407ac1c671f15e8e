#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Sim::Kelo {

struct LocationConfig {
    std::string name;
    std::filesystem::path databaseFolder;
    /// One in so many pictures is looked at.
    int subsampleRate = 1;

    // Which of the database's pictures are used: those named, or else the first few that face much as the camera
    // does, or without filtering all.
    std::vector<std::int32_t> overrideImageIndices;
    bool enableFiltering = false;
    float filteringAngle = 0;
    int numFilteringImages = 0;
};

/// What the configurations have said so far. A text that cannot be used throws and changes nothing.
struct LocaliserConfig {
    /// Takes an "NNModels" text.
    void AddModel(std::string_view text);
    /// Takes a "SpatialPositioningSystem" text. One that does not list the active locations leaves them as they are.
    void Update(std::string_view text);

    /// Throws unless both chosen models are registered, with their files on disk.
    void CheckModels() const;

    /// The files of each registered model, by its key.
    std::map<std::string, std::vector<std::filesystem::path>> models;
    std::string extractor;
    std::string matcher;
    bool runFeatureExtractionOnly = false;
    std::vector<LocationConfig> activeLocations;
};

}  // namespace Sim::Kelo
