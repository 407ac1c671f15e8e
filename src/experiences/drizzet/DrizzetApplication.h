#pragma once

#include "experiences/common/queueline/BirdGameApplication.h"
#include "experiences/drizzet/DrizzetPuller.h"
#include "experiences/drizzet/DrizzetTouchControl.h"
#include "experiences/drizzet/DrizzetUI.h"

namespace Drizzet::Scripts {

/// The slingshot game: each bird that a water balloon hits scores. The slingshot hangs in front of the camera from
/// the first start press until the template ends.
class DrizzetApplication final : public BirdGameApplication {
public:
    void Describe(Fields& fields) override { fields("experienceData", experienceData); }

    void QuitTemplate() override;

private:
    DrizzetExperienceData& Data() const override { return *experienceData; }
    DrizzetUI& UI() const override { return *_ui; }
    const BirdFlyer::FlightData& BirdData() const override { return Data().birdData; }
    float AnchorCameraOffset() const override { return Data().anchorCameraOffset.currentValue(); }

    void Awake() override;
    void SetupExperience() override;
    void SetupUI();
    void Teardown() override;

    void PreparePlay() override;
    void SpawnSlingshot();
    void RemoveSlingshot();
    Ref<BirdFlyer> StartFlight(SceneObject& bird) override;
    void StartGameplayNow() override;
    void EndExperienceGameplay() override;

    void UpdateGameplay() override;
    void UpdateBirdSlingshotHits(const std::vector<Ref<SceneObject>>& hitObjects);

    Asset<DrizzetExperienceData> experienceData;

    Ref<DrizzetUI> _ui;
    Ref<DrizzetTouchControl> _touchControl;
    Ref<DrizzetPuller> _slingshot;
};

}  // namespace Drizzet::Scripts
