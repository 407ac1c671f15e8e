#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/core/Math.h"

namespace Engine {

class Mesh;
class Texture;

enum class OcclusionQuality { Disabled, Fastest, Medium, Best };

/// Which occlusion a device that cannot do both should do.
enum class OcclusionPreference { Environment, Human, NoOcclusion };

struct AROcclusionModes {
    OcclusionPreference preference = OcclusionPreference::NoOcclusion;
    OcclusionQuality environmentDepth = OcclusionQuality::Disabled;
    OcclusionQuality humanDepth = OcclusionQuality::Disabled;
    OcclusionQuality humanStencil = OcclusionQuality::Disabled;

    bool operator==(const AROcclusionModes&) const = default;
};

/// A piece of a real surface. Its id is never given to another.
struct ARMeshPatch {
    int id = 0;
    std::shared_ptr<Mesh> mesh;
    Pose pose;
};

/// What the AR session knows of the world around the device. Poses are in the session's space, and a reset of the
/// session forgets every mesh and anchor.
class ARSurroundings {
public:
    virtual ~ARSurroundings() = default;

    virtual void SetOcclusionModes(const AROcclusionModes& modes) = 0;
    /// White where the camera image shows a person and black elsewhere; null while that mode is disabled.
    virtual std::shared_ptr<Texture> HumanStencil() = 0;

    /// Reconstructs what is now in range, and gives all that is known. The list is good until the next call.
    virtual std::span<const ARMeshPatch> ReconstructMeshes() = 0;

    /// Pins `pose` to the real world, and returns the anchor's id.
    virtual int AddAnchor(const Pose& pose) = 0;
    virtual void RemoveAnchor(int id) = 0;
    /// Where the session now believes it to be; nothing once it is forgotten.
    virtual std::optional<Pose> AnchorPose(int id) const = 0;
};

}  // namespace Engine
