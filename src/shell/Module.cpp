/*
 * Starts the module: it fills the type registry from each area and from the shell itself,
 * initializes the feature flags, and then loads the first scene.
 */
#include "shell/Module.h"

#include "ar/OrvaneARMain.h"
#include "ar/RegisterTypes.h"
#include "engine/content/SceneLoader.h"
#include "experiences/RegisterTypes.h"
#include "framework/RegisterTypes.h"
#include "kelo/RegisterTypes.h"
#include "shell/BootStrap.h"
#include "shell/NativeMessageHandler.h"
#include "shell/TemplateManager.h"
#include "sps/RegisterTypes.h"
#include "venue/RegisterTypes.h"

namespace Main::Scripts {

void StartModule(const std::string& firstScene) {
    TypeRegistry& types = Global<TypeRegistry>();
    // Registration comes before the load, so that the types are known by the time a scene uses
    // them.
    Orvane::AR::RegisterTypes(types);
    Orvane::PlatformV2::RegisterTypes(types);
    Orvane::Kelo::Core::RegisterTypes(types);
    Orvane::Kelo::SPS::RegisterTypes(types);
    Templates::Shared::RegisterTypes(types);
    Templates::Experiences::RegisterTypes(types);
    types.Add<LoadBootStrap, MainBootStrap, NativeMessageHandler, TemplateManager>();

    // Done ahead of the scene, so that components starting there come after the flags.
    Guarded("loading the feature flags", Orvane::AR::OrvaneARMain::InitializeFeatureFlags);
    if (!firstScene.empty()) Global<SceneLoader>().Load(firstScene);
}

}  // namespace Main::Scripts
