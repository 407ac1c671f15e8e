#include "framework/ui/PopIn.h"

namespace Templates::Shared {
namespace {

/// From 0 to 1, going a tenth too far on the way.
float Overshoot(float progress) {
    const float back = progress - 1;
    return 1 + back * back * (2.7f * back + 1.7f);
}

}  // namespace

void PopIn::Describe(Fields& fields) {
    fields("from", _from);
    fields("seconds", _seconds);
}

Task PopIn::Spring() {
    for (float elapsed = 0; elapsed < _seconds; elapsed += Time::Delta()) {
        Owner().SetLocalScale(Vec3(glm::mix(_from, 1.0f, Overshoot(elapsed / _seconds))));
        co_await NextFrame();
    }
    Owner().SetLocalScale(Vec3(1));
}

}  // namespace Templates::Shared
