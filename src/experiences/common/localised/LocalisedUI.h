#pragma once

#include "engine/ui/controls/Toggle.h"
#include "experiences/common/frame/ExperienceUI.h"

namespace Templates::Experiences {

/// A UI whose start panel lets the visitor choose a location of the venue.
class LocalisedUI : public ExperienceUI {
public:
    void Describe(Fields& fields) override;

    /// Takes the first toggle that is on as the choice. With none on, the choice stays.
    void UpdateLocationName();

    /// Empty, and 0, until there has been a choice.
    virtual const std::string& SelectedLocationName() { return _location; }
    virtual int SelectedLocationIndex() { return _locationIndex; }

    Action toggleMesh;

    Ref<Button> meshToggleButton;
    std::vector<Ref<Toggle>> locations;
    /// In the order of `locations`.
    std::vector<std::string> locationNames;

private:
    std::string _location;
    int _locationIndex = 0;
};

}  // namespace Templates::Experiences
