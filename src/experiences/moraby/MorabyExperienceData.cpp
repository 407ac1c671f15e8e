/*
 * Ties the butterfly game's settings to the field names of their asset and turns tunables into the
 * values the game asks for. The base's fields are described first, then the game's own, of which
 * only the reticle material is required. The getters read the tunables' current values at each
 * call, so a value changed during play counts from the next call on.
 */
#include "experiences/moraby/MorabyExperienceData.h"

namespace Moraby::Scripts {

void MorabyExperienceData::Describe(Fields& fields) {
    QueuelineExperienceData::Describe(fields);
    fields("playerLeaderboardActor", PlayerLeaderboardActor);
    fields("leaderboardOpponents", LeaderboardOpponents);
    fields("tandrelPrefab", tandrelPrefab);
    fields("tandrelOffset", tandrelOffset);
    fields.Required("reticleMaterial", reticleMaterial);
    fields("numberOfInteractableButterfliesToSpawn", numberOfInteractableButterfliesToSpawn);
    fields("quickTimeEventSpeed", quickTimeEventSpeed);
    fields("qteDelay", qteDelay);
    fields("qteRedEndZoneSize", qteRedEndZoneSize);
    fields("tandrelScale", tandrelScale);
    fields("tandrelXOffset", tandrelXOffset);
    fields("tandrelYOffset", tandrelYOffset);
    fields("tandrelZOffset", tandrelZOffset);
    fields("butterflyFlyToCameraSpeed", butterflyFlyToCameraSpeed);
    fields("round1GreenBarSize", round1GreenBarSize);
    fields("round2GreenBarSize", round2GreenBarSize);
    fields("round3GreenBarSize", round3GreenBarSize);
}

std::optional<float> MorabyExperienceData::GreenBarSizeForRound(int round) const {
    // With the defaults, round 1 gives 0.3 and round 3 gives 0.2. Round 0 or 4 gives nullopt, not
    // a size of zero.
    switch (round) {
        case 1: return round1GreenBarSize.currentValue();
        case 2: return round2GreenBarSize.currentValue();
        case 3: return round3GreenBarSize.currentValue();
        default: return std::nullopt;
    }
}

Vec3 MorabyExperienceData::TandrelPosition() const {
    return {tandrelXOffset.currentValue(), tandrelYOffset.currentValue(), tandrelZOffset.currentValue()};
}

}  // namespace Moraby::Scripts
