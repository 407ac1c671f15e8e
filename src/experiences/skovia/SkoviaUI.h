#pragma once

#include "engine/ui/Image.h"
#include "experiences/common/queueline/QueuelineUI.h"
#include "experiences/skovia/SkoviaExperienceData.h"

namespace Skovia::Scripts {

/// The screens of a queue-line game, with a photo button and a reticle while a round runs.
class SkoviaUI final : public QueuelineUI {
public:
    void Describe(Fields& fields) override;

    /// Before it starts.
    void InjectDependencies(Asset<SkoviaExperienceData> data) { expData = std::move(data); }

    void SetupUIForNewRound() override;
    void SetupUIForExperienceStarted() override;
    void SetupUIForExperienceReset() override;

    Action takePhoto;

private:
    void Start() override;

    void ShowPhotoControls(bool show);
    void Button_TakeBirdPhoto();
    Task PausePhotoButtonForCooldown();
    void ShowCooldown(bool isCoolingDown);

    Ref<Button> takeBirdPhotoButton;
    Ref<Image> takeBirdPhotoButtonImage;
    Ref<SceneObject> reticle;

    Asset<SkoviaExperienceData> expData;
};

}  // namespace Skovia::Scripts
