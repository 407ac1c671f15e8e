#include "kelo/RegisterTypes.h"

#include "kelo/KeloMain.h"
#include "kelo/files/FilePreloader.h"
#include "kelo/models/MultiStageModelConfig.h"
#include "kelo/models/SingleModelConfig.h"

namespace Orvane::Kelo::Core {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<KeloMain>();
    types.Add<FileManagement::FilePreloader>();
    types.Add<SingleModelConfig, MultiStageModelConfig>();
}

}  // namespace Orvane::Kelo::Core
