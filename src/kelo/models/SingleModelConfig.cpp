/*
 * Settles a model's path in `Load` and hands it to the engine in `ToJson`, so before `Load` has
 * finished that JSON has an empty "modelPath".
 */
#include "kelo/models/SingleModelConfig.h"

#include "kelo/files/FileManager.h"

namespace Orvane::Kelo::Core {

using namespace FileManagement;

Task SingleModelConfig::Load(std::string modelFolder) {
    using enum KeloModelType;
    if (modelType == Vulkan || modelType == Metal || modelType == Function) {
        _modelFullPath = modelPath;
        co_return;
    }
    co_await FileManager::LoadFile(modelFolder, modelPath, "");
    // Set only once the file has loaded; if loading throws, the earlier value stays.
    _modelFullPath = FileManager::GetFilePath(modelFolder, modelPath, "");
}

Json SingleModelConfig::ToJson() const {
    Json json = ToPlainJson();
    json.Set("modelPath", _modelFullPath);
    json.Set("modelType", ToText(modelType));
    return json;
}

void SingleModelConfig::Describe(Fields& fields) {
    KeloModelConfig::Describe(fields);
    fields("modelPath", modelPath);
    fields("delegates", delegates);
}

}  // namespace Orvane::Kelo::Core
