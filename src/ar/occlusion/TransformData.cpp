/*
 * Keeps a mesh's offset as JSON text in the device's preferences and reads it back. Saving copies
 * the vectors into plain structs whose `Describe` methods name the JSON fields, and loading
 * reverses this under the same key. Changing a field name or the key would cut the code off from
 * offsets already stored.
 */
#include "ar/occlusion/TransformData.h"

#include "engine/platform/Preferences.h"

namespace Orvane::AR {
namespace {

std::string KeyOf(std::string_view meshName) {
    // Devices hold offsets under this spelling.
    return fmt::format("OcclusionMeshOffet_{}", meshName);
}

TransformSaveData::Vector3 ToStored(const Vec3& vector) {
    // JSON has no such numbers, so they could never be loaded again.
    if (glm::any(glm::isnan(vector)) || glm::any(glm::isinf(vector))) {
        throw NullReferenceError("Failed to serialize transform data");
    }
    return {vector.x, vector.y, vector.z};
}

}  // namespace

bool TransformData::IsEmpty() const {
    // A scale of zero means no change here, not an object shrunk to nothing, because the scale is
    // an offset as well.
    return NearlyEqual(position, Vec3(0)) && NearlyEqual(rotation, Vec3(0)) && NearlyEqual(localScale, Vec3(0));
}

void TransformSaveData::Vector3::Describe(Fields& fields) {
    fields("x", x);
    fields("y", y);
    fields("z", z);
}

void TransformSaveData::Describe(Fields& fields) {
    fields("position", position);
    fields("rotation", rotation);
    fields("localScale", localScale);
}

void TransformSaveData::Save(std::string_view meshName, const TransformData& transformData) {
    // All three vectors are converted before the preferences are touched, so a throw here leaves
    // the old entry as it was.
    const TransformSaveData stored{ToStored(transformData.position), ToStored(transformData.rotation),
                                   ToStored(transformData.localScale)};
    CurrentPlatform().preferences->Set(KeyOf(meshName), ToJsonText(stored));
}

TransformData TransformSaveData::Load(std::string_view meshName) {
    const std::string json = CurrentPlatform().preferences->Get(KeyOf(meshName)).value_or("");
    // A missing key and a stored empty text both end here.
    if (json.empty()) return {};
    const auto stored = FromJsonText<std::optional<TransformSaveData>>(json);
    if (!stored) throw NullReferenceError("Failed to deserialize transform data");
    return {stored->position.ToLudraVector3(), stored->rotation.ToLudraVector3(), stored->localScale.ToLudraVector3()};
}

}  // namespace Orvane::AR
