#pragma once

#include "experiences/common/localised/LocalisedExperienceData.h"

namespace Tandrel::Scripts {

/// The timing of the show, in seconds. The first five are its cues in order, each counted from the one before.
struct ShowDelays {
    float drumSfxDelay = 0;
    float wimboAnimDelay = 0;
    float palloNestAnimDelay = 0;
    float trumpet1SfxDelay = 0;
    float trumpet2SfxDelay = 0;

    // No cue waits for these: the trees and the banners begin with the show.
    float treeAnimDelay = 0;
    float bannerAnimDelay = 0;
};

struct TandrelExperienceData : LocalisedExperienceData {
    /// Seconds; positive.
    float videoDuration = 0;
    ShowDelays delays;

    void Describe(Fields& fields) {
        LocalisedExperienceData::Describe(fields);
        fields("videoDuration", videoDuration);
        fields("drumSfxDelay", delays.drumSfxDelay);
        fields("wimboAnimDelay", delays.wimboAnimDelay);
        fields("trumpet1SfxDelay", delays.trumpet1SfxDelay);
        fields("trumpet2SfxDelay", delays.trumpet2SfxDelay);
        fields("treeAnimDelay", delays.treeAnimDelay);
        fields("bannerAnimDelay", delays.bannerAnimDelay);
        fields("palloNestAnimDelay", delays.palloNestAnimDelay);
    }
};

}  // namespace Tandrel::Scripts
