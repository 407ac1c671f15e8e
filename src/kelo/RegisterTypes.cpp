#include "kelo/RegisterTypes.h"

#include "kelo/KeloMain.h"
#include "kelo/capture/FrameDataCapture.h"
#include "kelo/capture/WebcamRawOutput.h"
#include "kelo/files/FilePreloader.h"
#include "kelo/models/MultiStageModelConfig.h"
#include "kelo/models/SingleModelConfig.h"
#include "kelo/utils/MainThreadDispatcher.h"

namespace Orvane::Kelo::Core {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<KeloMain>();
    types.Add<FileManagement::FilePreloader>();
    types.Add<SingleModelConfig, MultiStageModelConfig>();
    types.Add<FrameDataCapture, FrameDataCapture::ARFrameDataCapture, WebcamRawOutput>();
    types.Add<MainThreadDispatcher>();
}

}  // namespace Orvane::Kelo::Core
