/*
 * Activates the listed objects once, at the start; an empty entry is skipped but still uses up one
 * of the eight places.
 */
#include "experiences/common/behaviours/StandeeActivation.h"

using namespace Engine;

void StandeeActivation::Describe(Fields& fields) {
    fields("activationObjects", activationObjects);
}

void StandeeActivation::Start() {
    for (std::size_t i = 0; i < std::min(PartCount, activationObjects.size()); ++i) {
        if (activationObjects[i]) activationObjects[i]->SetActive(true);
    }
}
