/*
 * Gathers the settings that the queue-line games share and answers lookups that combine several of
 * them. The lookups read `currentValue` at each call, so a change made in the tuning panel counts
 * from the next call on. PanelValues hands out pointers into this object, so the object must
 * outlive the panel's use of them and stay where it is.
 */
#include "experiences/common/queueline/QueuelineExperienceData.h"

namespace Templates::Experiences {

void QueuelineExperienceData::Describe(Fields& fields) {
    QueuelineBaseExperienceData::Describe(fields);
    DescribeExperience(fields);
    fields("environmentPrefab", environmentPrefab);
}

std::vector<BaseDebugValue*> QueuelineExperienceData::PanelValues(std::initializer_list<BaseDebugValue*> own) {
    std::vector<BaseDebugValue*> values{&EndTheGameDebugValue,
                                        &UseTimer,
                                        &PointsPerUnit,
                                        &minOpponentScoreOffset,
                                        &maxOpponentScoreOffset,
                                        &BaseNumberOfUnitsToSpawn,
                                        &NumberOfRounds,
                                        &UnitsToAddForRound1,
                                        &UnitsToAddForRound2,
                                        &UnitsToAddForRound3,
                                        &GameLength,
                                        &UnitScale,
                                        &UnitSpeed,
                                        &GyroscopeMinFollowAngle,
                                        &FloorDistance,
                                        &CeilingDistance,
                                        &AnchorDistance,
                                        &CameraNodeXOffset,
                                        &CameraNodeYOffset,
                                        &CameraNodeZOffset,
                                        &UnitMinSpawnDepth,
                                        &UnitMaxSpawnDepth};
    // The game's own rows follow the 22 shared ones: two of them take indices 22 and 23, which
    // leaves 24 for the multiplier.
    values.insert(values.end(), own);
    values.push_back(&OpponentUnitPointsMultiplier);
    return values;
}

// The extras do not add up over the rounds: with 2, 5 and 9, round 3 gets 9, not 16. Round 4 and
// later get 0, which leaves the base number alone.
int QueuelineExperienceData::UnitsToAddForRound(int round) const {
    switch (round) {
        case 1: return UnitsToAddForRound1.currentValue();
        case 2: return UnitsToAddForRound2.currentValue();
        case 3: return UnitsToAddForRound3.currentValue();
        default: return 0;
    }
}

Vec3 QueuelineExperienceData::CameraNode() const {
    return {CameraNodeXOffset.currentValue(), CameraNodeYOffset.currentValue(), CameraNodeZOffset.currentValue()};
}

}  // namespace Templates::Experiences
