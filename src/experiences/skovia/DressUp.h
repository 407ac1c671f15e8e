#pragma once

#include "engine/animation/Animator.h"
#include "experiences/common/Prelude.h"

namespace Skovia::Scripts {

/// Hands out a prop when its state is entered, so that a flock does not carry what only a few of it will wear.
///
///     { "$type": "DressUp", "prop": "Prefabs/Skovia/Props/Sunglasses", "wearer": "Pippet" }
class DressUp final : public StateBehaviour {
public:
    void Describe(Fields& fields) override {
        fields.Required("prop", _prop);
        fields("wearer", _wearer);
    }

    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) const override {
        const Ref<SceneObject> wearer =
            _wearer.empty() ? Ref<SceneObject>(animator.Owner()) : animator.Owner().Find(_wearer);
        Utils::CheckObject(wearer, _wearer);
        Instantiate(_prop, wearer);
    }

private:
    Asset<Prefab> _prop;
    /// A descendant of the animator's object; that object itself when empty.
    std::string _wearer;
};

}  // namespace Skovia::Scripts
