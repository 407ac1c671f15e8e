/*
 * Forwards each C entry point to the localiser of the running library, as a piece of work given to
 * `Enter` with the call's name.
 */
#include "sim/kelo/SpatialPositioningApi.h"

#include "sim/kelo/Library.h"

using namespace Sim::Kelo;

void Orvane_SpatialPositioning_Feature_SetLocalizationStartedHandler(Orvane_LocalizationStartedHandler handler) {
    Enter("SetLocalizationStartedHandler", [&](Library& library) { library.Running().localiser.onStarted = handler; });
}

void Orvane_SpatialPositioning_Feature_SetFeatureExtractionHandler(Orvane_FeatureExtractionHandler handler) {
    Enter("SetFeatureExtractionHandler", [&](Library& library) { library.Running().localiser.onFeatures = handler; });
}

void Orvane_SpatialPositioning_Feature_SetCameraPoseEstimationHandler(Orvane_CameraPoseEstimationHandler handler) {
    Enter("SetCameraPoseEstimationHandler",
          [&](Library& library) { library.Running().localiser.onEstimate = handler; });
}

void Orvane_SpatialPositioning_Feature_GetDBCameraPoses(const char* locationName, const float** positions,
                                                        const float** quaternions, std::int32_t* count) {
    Enter("GetDBCameraPoses", [&](Library& library) {
        // Comes before the first write, because all three out-pointers are dereferenced below.
        if (!locationName || !positions || !quaternions || !count) throw Misuse("an argument is null");
        *count = 0;
        // Can throw, for example when a database file is missing. The count is already 0 by then,
        // so the caller is not left with an old count. The arrays stay the localiser's own.
        const NativePoseList& cameras = library.Running().localiser.DatabaseCameras(locationName);
        *positions = cameras.positions.data();
        *quaternions = cameras.quaternions.data();
        *count = cameras.count;
    });
}

void Orvane_SpatialPositioning_Feature_SetAsync(std::int32_t async) {
    // Any value but 0 asks for the library's own thread.
    Enter("SetAsync", [&](Library& library) { library.Running().localiser.SetAsync(async != 0); });
}
