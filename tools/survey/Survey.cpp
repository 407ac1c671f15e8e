#include "survey/Survey.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

namespace Tools {

using namespace Engine;

namespace {

// In the location's own space.
constexpr float LandmarkRadius = 1.4f;
constexpr Vec3 Landmark{0, 0, Sim::Plaza::LandmarkDistance + LandmarkRadius};
constexpr float LandmarkHeight = 3;
constexpr float PavingRadius = 3.5f;
constexpr float WalkRadius = 6;
constexpr float EyeHeight = 1.5f;

constexpr int LandmarkPoints = 260;
constexpr int PavingPoints = 140;
constexpr int SkylinePoints = 60;
constexpr int Pictures = 12;

/// Steps of this many radians never come back to the same spot, so they spread points evenly.
constexpr float GoldenAngle = 2.3999632f;

Vec3 Around(float radians, float radius) {
    return radius * Vec3(std::sin(radians), 0, std::cos(radians));
}

std::vector<Vec3> FindPoints() {
    std::vector<Vec3> points;
    for (int i = 0; i < LandmarkPoints; ++i) {
        const float height = LandmarkHeight * static_cast<float>(i) / LandmarkPoints;
        points.push_back(Landmark + Around(GoldenAngle * static_cast<float>(i), LandmarkRadius) + Axis::Up * height);
    }
    for (int i = 0; i < PavingPoints; ++i) {
        const float radius = PavingRadius * std::sqrt(static_cast<float>(i) / PavingPoints);
        points.push_back(Around(GoldenAngle * static_cast<float>(i), radius));
    }
    return points;
}

/// The top of the fountain, in the location's space.
std::vector<Vec3> FindSkyline(const Pose& origin) {
    const Vec3 top = Sim::Plaza::Locations[0].position + Landmark + Axis::Up * LandmarkHeight;
    std::vector<Vec3> points;
    for (int i = 0; i < SkylinePoints; ++i) {
        const Vec3 onPlaza = top + Around(GoldenAngle * static_cast<float>(i), LandmarkRadius / 2);
        points.push_back((origin.Inverse() * Pose{onPlaza}).position);
    }
    return points;
}

/// Along an arc before the landmark, each facing it.
std::vector<Pose> TakePictures() {
    std::vector<Pose> cameras;
    for (int i = 0; i < Pictures; ++i) {
        const float heading = glm::radians(std::lerp(-55.0f, 55.0f, static_cast<float>(i) / (Pictures - 1)));
        cameras.push_back(
            {Landmark - Around(heading, WalkRadius) + Axis::Up * EyeHeight, glm::angleAxis(heading, Axis::Up)});
    }
    return cameras;
}

}  // namespace

Sim::Kelo::LocationDatabase Survey(const Sim::Plaza::Location& location) {
    Sim::Kelo::LocationDatabase database{
        {location.position, glm::angleAxis(glm::radians(location.yaw), Axis::Up)}, TakePictures(), FindPoints()};
    // One paving stone is much like the next.
    database.distinctness.assign(LandmarkPoints, 0.9f);
    database.distinctness.resize(database.points.size(), 0.6f);

    // It is seen from all over the plaza, so a visitor who has not turned to the landmark yet is found all the same.
    for (const Vec3& point : FindSkyline(database.origin)) database.points.push_back(point);
    database.distinctness.resize(database.points.size(), 0.9f);
    return database;
}

void WriteModel(const std::filesystem::path& file) {
    create_directories(file.parent_path());
    std::ofstream out(file);
    out << "Kelo model: " << file.stem().string() << '\n';
    if (!out.flush()) throw std::runtime_error(file.string() + " cannot be written");
}

}  // namespace Tools
