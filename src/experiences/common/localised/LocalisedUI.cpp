/*
 * Reads the visitor's choice from the location toggles whenever `UpdateLocationName()` is called,
 * and keeps it for the getters.
 */
#include "experiences/common/localised/LocalisedUI.h"

namespace Templates::Experiences {

void LocalisedUI::Describe(Fields& fields) {
    ExperienceUI::Describe(fields);
    fields("meshToggleButton", meshToggleButton);
    fields("locations", locations);
    fields("locationNames", locationNames);
}

void LocalisedUI::UpdateLocationName() {
    const auto chosen = std::ranges::find_if(locations, [](const Ref<Toggle>& toggle) { return toggle->IsOn(); });
    if (chosen == locations.end()) return;

    // Name and index share one position: if the second toggle is the first one on, they are
    // `locationNames[1]` and 1.
    _location = At(locationNames, chosen - locations.begin(), "locationNames");
    _locationIndex = static_cast<int>(chosen - locations.begin());
    Log::Info("Location = {}", _location);
}

}  // namespace Templates::Experiences
