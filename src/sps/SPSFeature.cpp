/*
 * Runs spatial positioning against named locations. Awake checks the settings and builds the
 * binding service and the location handler; Start loads the configuration in a task, and only then
 * connects the handler to camera poses. Calls about locations go to the handler first and are then
 * announced by events, while a change of model goes through the binding service. Settings and
 * handler are reached through accessors that first check that the feature is set up.
 */
#include "sps/SPSFeature.h"

#include "ar/helpers/Utils.h"
#include "ar/metrics/AnalyticsEndpoint.h"
#include "kelo/KeloMain.h"
#include "kelo/models/SingleModelConfig.h"
#include "sps/binding/CameraPoseHandler.h"
#include "sps/tracking/SPSMultiLocationHandler.h"

namespace Orvane::Kelo::SPS {
namespace {

// Registering and unregistering both build the listener here, so the removal names the same object
// and method as the registration.
CameraPoseHandler::PoseListener PoseListenerOf(SPSMultiLocationHandler& locations) {
    return {&locations, &SPSMultiLocationHandler::OnCameraPoseEstimation};
}

// Gives an unset alternative an empty model, so that later code finds an object and no null. A
// model that is set stays as it is.
void FillWithEmptyModel(SPSConfigSettings::Model& model) {
    if (!model) model = std::make_shared<Core::SingleModelConfig>();
}

}  // namespace

SPSFeature::SPSFeature() = default;
SPSFeature::~SPSFeature() = default;

void SPSFeature::Describe(Fields& fields) {
    fields("iOSConfigSettings", iOSConfigSettings);
    fields("androidConfigSettings", androidConfigSettings);
}

void SPSFeature::SetLocation(std::string locationName) {
    Locations().SetLocation(locationName);
    // The event follows the change, so the handler has already been told when listeners run.
    LocationChanged(locationName);
}

void SPSFeature::ActivateLocation(std::string locationName) {
    Locations().ActivateLocation(locationName);
    LocationActivated(locationName);
}

void SPSFeature::DeactivateLocation(std::string locationName) {
    Locations().DeactivateLocation(locationName);
    LocationDeactivated(locationName);
}

ILocationHandler& SPSFeature::GetCurrentLocationHandler() const {
    return GetCurrentSPSLocationHandler();
}

SPSLocationHandler& SPSFeature::GetCurrentSPSLocationHandler() const {
    return Locations().GetCurrentLocationHandler();
}

ILocationHandler& SPSFeature::GetLocationHandler(std::string_view location) const {
    return Locations().GetLocationHandler(location);
}

std::vector<ILocationHandler*> SPSFeature::GetActiveLocations() const {
    return Locations().GetActiveLocations();
}

void SPSFeature::ReloadCurrentLocation() {
    StartTask(Reload());
}

void SPSFeature::UseAlternativeExtractor(bool use) {
    SPSConfigSettings& settings = Settings();
    if (!settings.DoesAlternativeExtractorExist()) return Log::Warning("Alternative extractor does not exist");
    // Asking for the extractor already in use stops here, which spares a needless registration.
    if (settings.IsUsingAlternativeExtractor() == use) return;
    // The choice must be stored first, since GetCurrentExtractor is asked for the model to
    // register right after.
    settings.SetAlternativeExtractor(use);
    StartTask(SwitchModel(settings.GetCurrentExtractor()));
}

void SPSFeature::UseAlternativeMatcher(bool use) {
    SPSConfigSettings& settings = Settings();
    if (!settings.DoesAlternativeMatcherExist()) return Log::Warning("Alternative matcher does not exist");
    if (settings.IsUsingAlternativeMatcher() == use) return;
    settings.SetAlternativeMatcher(use);
    StartTask(SwitchModel(settings.GetCurrentMatcher()));
}

void SPSFeature::Awake() {
    if (!androidConfigSettings) throw NullReferenceError("ConfigSettings is null");
    FillWithEmptyModel(androidConfigSettings->alternativeMatcher);
    FillWithEmptyModel(androidConfigSettings->alternativeExtractor);
    // An empty list fails this check too, as none_of is true when there is nothing to test.
    if (std::ranges::none_of(androidConfigSettings->locationList, &SPSLocation::isActiveAtStart)) {
        throw Error("Set at least one location isActiveAtStart");
    }

    const Ref<Core::KeloMain> keloMain = Owner().GetComponent<Core::KeloMain>();
    AR::Utils::CheckObject(keloMain, "KeloMain");
    // The service is built first because the location handler takes a reference to it. Models that
    // it registers end up in the KeloMain on the same object.
    _configBindingService = std::make_unique<SPSConfigBindingService>(
        androidConfigSettings, Bind(keloMain.Get(), &Core::KeloMain::RegisterModel));
    _multiLocationHandler = std::make_unique<SPSMultiLocationHandler>(*androidConfigSettings, *_configBindingService);
    // The cached values belong to the class, not to this object, so they could otherwise carry
    // over from an earlier feature.
    CameraPoseHandler::ResetCachedValues();
}

void SPSFeature::Start() {
    StartTask(Initialize());
}

void SPSFeature::Update() {
    Locations().Update();
}

void SPSFeature::OnDestroy() {
    // Without a handler, Awake did not get far enough to build one, and there is no listener or
    // anchor to remove.
    if (!_multiLocationHandler) return;
    // The listener holds a plain pointer to the handler, so it has to go before the handler does.
    CameraPoseHandler::UnregisterOnCameraPoseUpdated(PoseListenerOf(*_multiLocationHandler));
    _multiLocationHandler->DestroyAnchors();
}

Task SPSFeature::Initialize() {
    const auto timer = AR::AnalyticsEndpoint::CreateMillisecondTimer("SPSFeature.Start");
    // Taken before the wait, as a record of what is sent. ResendIfChanged compares it with the
    // state after the wait.
    const Json activeLocations = Locations().GetLocationInfo();
    co_await _configBindingService->InitializeConfig(Settings().locationList, activeLocations);
    ResendIfChanged(activeLocations);

    CameraPoseHandler::InitializeCallbacks();
    // Poses are connected only once the configuration has loaded, so none reaches the handler
    // through this listener before then.
    CameraPoseHandler::RegisterOnCameraPoseUpdated(PoseListenerOf(Locations()));
    timer->Report();
}

Task SPSFeature::Reload() {
    const Json activeLocations = Locations().GetLocationInfo();
    co_await _configBindingService->ReloadLocation(GetCurrentLocationName(), activeLocations);
    ResendIfChanged(activeLocations);
    LocationReloaded(GetCurrentLocationName());
}

Task SPSFeature::SwitchModel(Asset<Core::KeloModelConfig> model) {
    co_await _configBindingService->RegisterModel(std::move(model));
    // The configuration is updated after the wait, when the new model's registration has finished.
    _configBindingService->UpdateConfig();
}

/// A location that was set while files were loading has just been overruled, and would never be localised.
void SPSFeature::ResendIfChanged(const Json& sentLocations) {
    // If the load was sent with location A and SetLocation chose B meanwhile, the two records
    // differ and B is sent now. Equal records send nothing.
    if (Locations().GetLocationInfo() != sentLocations) Locations().SetLocationInfo();
}

SPSConfigSettings& SPSFeature::Settings() const {
    CheckAwake();
    return *androidConfigSettings;
}

SPSMultiLocationHandler& SPSFeature::Locations() const {
    CheckAwake();
    return *_multiLocationHandler;
}

// Settings and Locations both call this before they dereference their pointers, so early use ends
// in a clear error.
void SPSFeature::CheckAwake() const {
    if (!HasLocations()) throw NullReferenceError("Spatial positioning is not set up");
}

}  // namespace Orvane::Kelo::SPS
