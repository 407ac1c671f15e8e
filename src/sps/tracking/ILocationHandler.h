#pragma once

#include "ar/Prelude.h"

namespace Orvane::Kelo::SPS {

/// One location of the venue. It lives as long as its `SPSFeature`.
class ILocationHandler {
public:
    virtual ~ILocationHandler() = default;

    // Of the latest estimate; 0 before the first, and after one that was invalid.
    virtual int GetNumInliers() const = 0;
    virtual int GetNumMatchedPoints() const = 0;
    virtual int GetNumTotalPoints() const = 0;

    virtual bool IsPoseConfident() const = 0;
    /// The anchor: a top-level object that stands at the location's pose, and is inactive while the location is.
    virtual Ref<SceneObject> GetLocalizedSceneObject() const = 0;

    // Each setter tells the native engine.
    virtual void SetNumInliersThreshold(int threshold) = 0;
    virtual int GetNumInliersThreshold() const = 0;
    virtual void SetSubsampleRate(int rate) = 0;
    virtual int GetSubsampleRate() const = 0;
    virtual const std::string& GetLocationName() const = 0;
    virtual void SetOverrideImageIndices(std::vector<int> indices) = 0;
    virtual const std::vector<int>& GetOverrideImageIndices() const = 0;

    /// Forgets the estimates so far, and ignores the next `predictionsToIgnoreAfterReset`.
    virtual void ResetSmoother() = 0;
    /// As the native engine gives them: right-handed, from the location to each camera.
    virtual std::vector<Pose> GetDatabaseCameraPoses() const = 0;
};

}  // namespace Orvane::Kelo::SPS
