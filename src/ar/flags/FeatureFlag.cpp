/*
 * Maps a flag to and from JSON and lets its two bools be given as text too. `Describe` wraps them
 * in `Switch`, whose codec stores the value it reads straight into the flag's own fields.
 */
#include "ar/flags/FeatureFlag.h"

namespace Orvane::AR {
namespace {

/// A bool that may also be written as a text: "true", "False".
struct Switch {
    bool& isOn;
};

}  // namespace
}  // namespace Orvane::AR

template <>
struct Engine::Codec<Orvane::AR::Switch> {
    static void Read(const JsonCursor& from, Orvane::AR::Switch& value) {
        // A text that `ParseBool` cannot read goes to the ordinary bool reader, as does a value
        // that is no text.
        const std::optional<bool> spelt = from.Value().IsString() ? ParseBool(from.AsString()) : std::nullopt;
        if (!spelt) return ReadValue(from, value.isOn);
        value.isOn = *spelt;
    }
    static Json Write(const Orvane::AR::Switch& value, const JsonSettings&) { return value.isOn; }
};

namespace Orvane::AR {

void FeatureFlag::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Required("description", description);
    fields.Required("expiresAfter", expiresAfter);
    Switch activeSwitch{active}, restartSwitch{requiresRestart};
    fields.Required("active", activeSwitch);
    fields("requiresRestart", restartSwitch);
}

void FeatureFlag::Reset() {
    *this = {};
    // A fresh flag has `active` set to true, so blanking alone would leave it switched on.
    active = false;
}

}  // namespace Orvane::AR
