/*
 * Converts poses between three forms: the native engine's rotation and translation vectors, a
 * position with a quaternion, and a 4x4 matrix. It also relates camera pixels, projection
 * matrices, frustum sizes and fields of view. Vectors arrive as spans of doubles and pass one
 * length check before they become poses, and the functions that take a matrix apart share the same
 * three extractors. No state is kept here, so the calls need no order.
 */
#include "kelo/utils/ARUtils.h"

#include <cmath>

namespace Orvane::Kelo::Core::LudraUtils::ARUtils {
namespace {

// Lengths up to this count as zero, so that no vector is divided by a length too small to give a
// direction.
constexpr float ShortestLength = 1e-5f;

Vec3 FirstThree(std::span<const double> values, std::string_view name) {
    if (values.size() < 3) throw ArgumentError(fmt::format("{}.Count < 3", name));
    return {values[0], values[1], values[2]};
}

template <class Vector>
Vector DirectionOf(const Vector& vector) {
    const float length = glm::length(vector);
    return length > ShortestLength ? vector / length : Vector(0);
}

// Degrees between two rotations. A quaternion and its negative are the same rotation, hence the
// absolute value. The dot is the cosine of half the angle, so 0.7071 gives 2 * 45 = 90. Above the
// limit, under about 0.16 degrees, the answer is 0, which also keeps acos from a dot that rounding
// has pushed past 1.
float AngleBetween(const Quat& a, const Quat& b) {
    const float dot = std::abs(glm::dot(a, b));
    return dot > 0.999999f ? 0 : glm::degrees(2 * std::acos(dot));
}

float TanOfHalf(float degrees) {
    return std::tan(glm::radians(degrees) / 2);
}

}  // namespace

// The vector's direction is the axis and its length the angle: (0, 0, 1.5708) is a quarter turn
// about z. A near-zero vector has no axis and gives the identity, whose w comes first.
Quat ConvertRvecToRot(std::span<const double> rvec) {
    const Vec3 vector = FirstThree(rvec, "rvec");
    const float angle = glm::length(vector);
    return angle > ShortestLength ? glm::angleAxis(angle, vector / angle) : Quat(1, 0, 0, 0);
}

Vec3 ConvertTvecToPos(std::span<const double> tvec) {
    return FirstThree(tvec, "tvec");
}

PoseData ConvertRvecTvecToPoseData(std::span<const double> rvec, std::span<const double> tvec) {
    return {ConvertTvecToPos(tvec), ConvertRvecToRot(rvec)};
}

PoseDataDict CreatePoseDataDict(std::span<const int> ids, std::span<const double> rvecs,
                                std::span<const double> tvecs) {
    PoseDataDict poses;
    if (rvecs.size() != 3 * ids.size() || tvecs.size() != 3 * ids.size()) return poses;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Each subspan runs to the end of the list, but only its first three values are read: for
        // i = 1, those at 3 to 5.
        poses[ids[i]] = ConvertRvecTvecToPoseData(rvecs.subspan(3 * i), tvecs.subspan(3 * i));
    }
    return poses;
}

// Position and rotation are judged apart, so one may be kept while the other moves. Both
// comparisons are strict: a threshold of 0 keeps nothing back.
void LowpassPoseData(const PoseData& oldPose, PoseData& newPose, float posThreshold, float rotThreshold) {
    if (glm::distance(oldPose.pos, newPose.pos) < std::abs(posThreshold)) newPose.pos = oldPose.pos;
    if (AngleBetween(oldPose.rot, newPose.rot) < rotThreshold) newPose.rot = oldPose.rot;
}

void LowpassPoseDataDict(const PoseDataDict& oldDict, PoseDataDict& newDict, float posThreshold, float rotThreshold) {
    for (auto& [id, newPose] : newDict) {
        // An id seen for the first time passes unfiltered, and one that is only in the old
        // dictionary is not carried over.
        if (oldDict.contains(id)) LowpassPoseData(oldDict.at(id), newPose, posThreshold, rotThreshold);
    }
}

Mat4 ConvertPoseDataToMatrix(const PoseData& poseData, bool toLeftHandCoordinateSystem) {
    const Mat4 matrix = Engine::ComposeMatrix(poseData.pos, poseData.rot, vector_one);
    // Flipping y on both sides mirrors the space without mirroring the basis, so the rotation
    // stays a proper one. A position of (1, 2, 3) becomes (1, -2, 3).
    return toLeftHandCoordinateSystem ? invertYMatrix * matrix * invertYMatrix : matrix;
}

PoseData ConvertMatrixToPoseData(const Mat4& matrix) {
    return {ExtractTranslationFromMatrix(matrix), ExtractRotationFromMatrix(matrix)};
}

Vec3 ExtractTranslationFromMatrix(const Mat4& matrix) {
    return matrix[3];
}

Quat ExtractRotationFromMatrix(const Mat4& matrix) {
    // Only the z and y columns are read. A mirrored x axis therefore does not show here, but in
    // the sign from ExtractScaleFromMatrix.
    return LookRotation(matrix[2], matrix[1]);
}

Vec3 ExtractScaleFromMatrix(const Mat4& matrix) {
    // Column lengths alone lose the sign. With columns (-2, 0, 0), (0, 1, 0) and (0, 0, 1), the
    // cross product points to -z against a z column of +z, so the scale is (-2, 1, 1).
    const Vec3 unmirroredForward = DirectionOf(glm::cross(Vec3(matrix[0]), Vec3(matrix[1])));
    const float sign = NearlyEqual(unmirroredForward, DirectionOf(matrix[2])) ? 1 : -1;
    return {sign * glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
}

void ComposeMatrix(const Vec3& localPosition, const Quat& localRotation, const Vec3& localScale, Mat4& matrix) {
    matrix = Engine::ComposeMatrix(localPosition, localRotation, localScale);
}

void DecomposeMatrix(const Mat4& matrix, Vec3& localPosition, Quat& localRotation, Vec3& localScale) {
    localPosition = ExtractTranslationFromMatrix(matrix);
    localRotation = ExtractRotationFromMatrix(matrix);
    localScale = ExtractScaleFromMatrix(matrix);
}

void SetTransformFromMatrix(SceneObject& transform, const Mat4& matrix) {
    transform.SetLocalPosition(ExtractTranslationFromMatrix(matrix));
    transform.SetLocalRotation(ExtractRotationFromMatrix(matrix));
    transform.SetLocalScale(ExtractScaleFromMatrix(matrix));
}

// The matrices below are indexed by column, then row.

Mat4 CalculateProjectionMatrixFromCameraMatrixValues(float fx, float fy, float cx, float cy, float width, float height,
                                                     float near, float far) {
    Mat4 projection(0);
    projection[0][0] = 2 * fx / width;
    projection[1][1] = 2 * fy / height;
    // A principal point at the centre gives no offset: cx = 320 of 640 is 1 - 1 = 0. The last
    // entry makes w equal to -z, so after the division depth runs from -1 at near to 1 at far,
    // which must differ.
    projection[2] = {1 - 2 * cx / width, 2 * cy / height - 1, -(far + near) / (far - near), -1};
    projection[3][2] = -2 * far * near / (far - near);
    return projection;
}

Mat4 CameraMatrixValuesFromCalculateProjectionMatrix(const Mat4& projectionMatrix, float width, float height,
                                                     float fovV) {
    // Pixels are square, so the horizontal field of view gives the same focal length as the vertical.
    const float focalLength = CalculateDistance(height, fovV);
    Mat4 camera(0);
    camera[0][0] = focalLength;
    camera[1][1] = focalLength;
    // Undoes the offsets of the projection above: cx = 330 of 640 was stored as -0.03125, and
    // 1.03125 * 640 / 2 is 330 again.
    camera[2] = {(1 - projectionMatrix[2][0]) * width / 2, (1 + projectionMatrix[2][1]) * height / 2, 1, 0};
    return camera;
}

float CalculateFrustumSize(float distance, float fov) {
    return 2 * distance * TanOfHalf(fov);
}

// The inverse of CalculateFrustumSize: at 90 degrees, distance 2 gives size 4, and size 4 gives
// distance 2. Any unit will do, pixels included.
float CalculateDistance(float frustumSize, float fov) {
    return frustumSize / 2 / TanOfHalf(fov);
}

float CalculateFOVAngle(float frustumSize, float distance) {
    return glm::degrees(2 * std::atan(frustumSize / 2 / distance));
}

}  // namespace Orvane::Kelo::Core::LudraUtils::ARUtils
