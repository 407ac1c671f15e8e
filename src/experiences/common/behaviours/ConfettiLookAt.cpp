/*
 * Steps the object towards the main camera's position each frame, by 0.1 m in a 20 ms frame at the
 * default speed.
 */
#include "experiences/common/behaviours/ConfettiLookAt.h"

using namespace Engine;

void ConfettiLookAt::Describe(Fields& fields) {
    fields("followSpeed", followSpeed);
}

void ConfettiLookAt::Update() {
    if (!cameraToLookAt) return;
    const Vec3 goal = cameraToLookAt->Owner().Position();
    Owner().SetPosition(MoveTowards(Owner().Position(), goal, followSpeed * Time::Delta()));
}
