#pragma once

#include <map>
#include <span>

#include "ar/Prelude.h"

namespace Orvane::Kelo::Core::LudraUtils {

struct PoseData {
    Vec3 pos{0};
    Quat rot{0, 0, 0, 0};
};

/// Conversions around the native engine's poses and camera matrices. Angles are degrees, but for the length of a
/// rotation vector ("rvec"), which is radians.
namespace ARUtils {

using PoseDataDict = std::map<int, PoseData>;

inline constexpr Vec3 vector_one{1, 1, 1};
inline constexpr Mat4 invertYMatrix{1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// These read three values, and throw `ArgumentError` when there are fewer.
Quat ConvertRvecToRot(std::span<const double> rvec);
Vec3 ConvertTvecToPos(std::span<const double> tvec);
PoseData ConvertRvecTvecToPoseData(std::span<const double> rvec, std::span<const double> tvec);

/// Empty unless both lists have three values for each id. Of a repeated id, the last pose holds.
PoseDataDict CreatePoseDataDict(std::span<const int> ids, std::span<const double> rvecs, std::span<const double> tvecs);

/// A dead band: the new pose keeps the old position, or rotation, when it has moved less than the threshold.
void LowpassPoseData(const PoseData& oldPose, PoseData& newPose, float posThreshold, float rotThreshold);
void LowpassPoseDataDict(const PoseDataDict& oldDict, PoseDataDict& newDict, float posThreshold, float rotThreshold);

Mat4 ConvertPoseDataToMatrix(const PoseData& poseData, bool toLeftHandCoordinateSystem);
PoseData ConvertMatrixToPoseData(const Mat4& matrix);

Vec3 ExtractTranslationFromMatrix(const Mat4& matrix);
Quat ExtractRotationFromMatrix(const Mat4& matrix);
/// A mirrored basis gives a negative x.
Vec3 ExtractScaleFromMatrix(const Mat4& matrix);

void ComposeMatrix(const Vec3& localPosition, const Quat& localRotation, const Vec3& localScale, Mat4& matrix);
void DecomposeMatrix(const Mat4& matrix, Vec3& localPosition, Quat& localRotation, Vec3& localScale);
void SetTransformFromMatrix(SceneObject& transform, const Mat4& matrix);

/// From a camera's focal lengths and principal point, in pixels. The result looks down negative z.
Mat4 CalculateProjectionMatrixFromCameraMatrixValues(float fx, float fy, float cx, float cy, float width, float height,
                                                     float near, float far);
Mat4 CameraMatrixValuesFromCalculateProjectionMatrix(const Mat4& projectionMatrix, float width, float height,
                                                     float fovV);

float CalculateFrustumSize(float distance, float fov);
float CalculateDistance(float frustumSize, float fov);
float CalculateFOVAngle(float frustumSize, float distance);

}  // namespace ARUtils
}  // namespace Orvane::Kelo::Core::LudraUtils
