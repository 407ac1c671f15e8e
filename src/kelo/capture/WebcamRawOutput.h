#pragma once

#include "ar/Prelude.h"
#include "engine/render/WebcamTexture.h"
#include "engine/ui/Image.h"

namespace Orvane::Kelo::Core {

/// Shows the first webcam on a raw image and announces each of its frames, once `InitializeWebCam` has been called.
class WebcamRawOutput final : public Component {
public:
    void InitializeWebCam();
    void StartCapturing();
    void StopCapturing();

    void Describe(Fields& fields) override { fields("img", img); }

    Event<const Texture&> OnFrameCaptured;

private:
    void Update() override;
    void OnDestroy() override { StopCapturing(); }

    Ref<RawImage> img;
    Asset<WebcamTexture> _webcamTexture;
};

}  // namespace Orvane::Kelo::Core
