/*
 * Treats a list of model descriptions as one: loading, the path and the JSON all walk `models` in
 * order.
 */
#include "kelo/models/MultiStageModelConfig.h"

namespace Orvane::Kelo::Core {

Task MultiStageModelConfig::Load(std::string modelFolder) {
    // Awaits one stage at a time; an exception leaves the later stages unloaded.
    for (const auto& model : models) co_await model->Load(modelFolder);
}

std::string MultiStageModelConfig::GetModelPath() const {
    std::string paths;
    for (const auto& model : models) paths += model->GetModelPath();
    return paths;
}

Json MultiStageModelConfig::ToJson() const {
    Json json = ToPlainJson();
    json.Set("modelType", "Nested");
    // Counts from 1, so two stages become "model1" and "model2", beside the "models" array from
    // `ToPlainJson`.
    for (int number = 1; const auto& model : models) json.Set(fmt::format("model{}", number++), model->ToJson());
    return json;
}

Json MultiStageModelConfig::ToPlainJson() const {
    Json::Array stages;
    for (const auto& model : models) stages.push_back(model->ToPlainJson());
    Json json = KeloModelConfig::ToPlainJson();
    json.Set("models", std::move(stages));
    return json;
}

void MultiStageModelConfig::Describe(Fields& fields) {
    KeloModelConfig::Describe(fields);
    fields("models", models);
    fields.Check(std::ranges::count(models, nullptr) == 0, "models", "a model is missing");
    // Comes after the base class's fields, so that a type read there cannot replace `Nested`.
    if (fields.IsReading()) modelType = KeloModelType::Nested;
}

}  // namespace Orvane::Kelo::Core
