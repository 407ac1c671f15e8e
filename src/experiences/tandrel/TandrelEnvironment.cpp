/*
 * Runs the stage show as one task that sends triggers to the animators and sounds to the audio
 * manager, with a wait before each later cue. The task reads the delays and the audio manager as
 * it goes, so both have to be set before activation. Going idle resets the animators but does not
 * end a running task, so a caller that wants the show over has to stop the sequence as well.
 */
#include "experiences/tandrel/TandrelEnvironment.h"

namespace Tandrel::Scripts {
namespace {

constexpr std::string_view ANIM_IDLE = "Idle";
constexpr std::string_view ANIM_TREES_ANIMATION = "Trees_Animation";
constexpr std::string_view ANIM_BANNER_ANMIMATION = "Banner_Animation";
constexpr std::string_view ANIM_WIMBO_TRUMPET = "Trumpet_Animation";
constexpr std::string_view ANIM_BANNERLEFT_ANMIMATION = "Banner_Animation_Left";
constexpr std::string_view ANIM_BUTTERFLIES_1_ANIMATION = "Butterfly_Cycle_1";
constexpr std::string_view ANIM_BUTTERFLIES_2_ANIMATION = "Butterfly_Cycle_2";
constexpr std::string_view ANIM_NEST_SLEEP_ANIMATION = "Sleeping";
constexpr std::string_view ANIM_NEST_TRUMPET_ANIMATION = "PlayTrumpet";
constexpr std::string_view ANIM_FLYING_ANIMATION = "Flying_Animation";

}  // namespace

void TandrelEnvironment::Describe(Fields& fields) {
    fields("_standee", _standee);
    fields("_treeAnimator", _treeAnimator);
    fields("_bannerAnimator", _bannerAnimator);
    fields("_wimboAnimator", _wimboAnimator);
    fields("_bannerAnimatorLeft", _bannerAnimatorLeft);
    fields("_butterfliesAnimator_1", _butterfliesAnimator_1);
    fields("_butterfliesAnimator_2", _butterfliesAnimator_2);
    fields("_tandrelNest", _tandrelNest);
    fields("_tandrelFlying", _tandrelFlying);
}

std::array<TandrelEnvironment::Part, 8> TandrelEnvironment::Parts() const {
    return {{
        {_treeAnimator, ANIM_TREES_ANIMATION},
        {_bannerAnimator, ANIM_BANNER_ANMIMATION},
        {_wimboAnimator, ANIM_WIMBO_TRUMPET},
        {_bannerAnimatorLeft, ANIM_BANNERLEFT_ANMIMATION},
        {_butterfliesAnimator_1, ANIM_BUTTERFLIES_1_ANIMATION},
        {_butterfliesAnimator_2, ANIM_BUTTERFLIES_2_ANIMATION},
        {_tandrelNest, ANIM_NEST_TRUMPET_ANIMATION},
        {_tandrelFlying, ANIM_FLYING_ANIMATION},
    }};
}

// Takes back the show trigger before asking for idle, so that one still pending cannot pull the
// part out of idle again.
void TandrelEnvironment::AnimationIdleState() {
    for (const Part& part : Parts()) {
        part.animator->ResetTrigger(part.showTrigger);
        part.animator->SetTrigger(ANIM_IDLE);
    }
}

// The idle triggers are withdrawn first, so they cannot compete with the cues. The handle holds
// just the latest task: stop a running show before beginning another.
void TandrelEnvironment::AnimationActivateState() {
    for (const Part& part : Parts()) part.animator->ResetTrigger(ANIM_IDLE);
    _animSequence = StartTask(AnimationSequence());
}

Task TandrelEnvironment::AnimationSequence() {
    _treeAnimator->SetTrigger(ANIM_TREES_ANIMATION);
    _bannerAnimator->SetTrigger(ANIM_BANNER_ANMIMATION);
    _bannerAnimatorLeft->SetTrigger(ANIM_BANNERLEFT_ANMIMATION);
    _butterfliesAnimator_1->SetTrigger(ANIM_BUTTERFLIES_1_ANIMATION);
    _butterfliesAnimator_2->SetTrigger(ANIM_BUTTERFLIES_2_ANIMATION);
    _tandrelFlying->SetTrigger(ANIM_FLYING_ANIMATION);
    // The nest has two cues: it sleeps from the start and takes up its trumpet later in the
    // sequence.
    _tandrelNest->SetTrigger(ANIM_NEST_SLEEP_ANIMATION);

    // The waits add up. With delays of 2, 3 and 1 seconds the drums sound at 2, Wimbo moves at 5
    // and the nest wakes at 6, so a longer first delay pushes back all that follows.
    co_await Seconds(_delays.drumSfxDelay);
    _audioManager->PlaySFX(SFX_EVENT::SFX_TD_Drums);

    co_await Seconds(_delays.wimboAnimDelay);
    _wimboAnimator->SetTrigger(ANIM_WIMBO_TRUMPET);

    co_await Seconds(_delays.palloNestAnimDelay);
    _tandrelNest->SetTrigger(ANIM_NEST_TRUMPET_ANIMATION);

    co_await Seconds(_delays.trumpet1SfxDelay);
    _audioManager->PlaySFX(SFX_EVENT::SFX_TD_WimboTrumpet);

    co_await Seconds(_delays.trumpet2SfxDelay);
    _audioManager->PlaySFX(SFX_EVENT::SFX_TD_TandrelTrumpet);
}

// Sets local values outright and adds nothing to the old ones, so a repeated call with the same
// offset leaves the standee where it is.
void TandrelEnvironment::UpdateOffset(const Vec3& position, const Vec3& rotation, const Vec3& scale) {
    _standee->SetLocalPosition(position);
    _standee->SetLocalRotation(Euler(rotation));
    _standee->SetLocalScale(scale);
}

}  // namespace Tandrel::Scripts
