/*
 * Loads the debug overlay's widget references, checks them on waking, and makes sure in Start that
 * there is an OrvaneARMain, given or found.
 */
#include "framework/overlays/SharedDebugTemplateUI.h"

#include "framework/application/SharedTemplateTools.h"

namespace Templates::Shared {

void SharedDebugTemplateUI::Describe(Fields& fields) {
    fields("_debugPanel", _debugPanel);
    fields("_debugText", _debugText);
    fields("_bearingArrowImage", _bearingArrowImage);
    fields("_debugToggle", _debugToggle);
    fields("_axesToggle", _axesToggle);
    fields("_quit", _quit);
    fields("_loadIndicatorImage", _loadIndicatorImage);
}

void SharedDebugTemplateUI::SetLoadIndicator(const Color& color) {
    if (_loadIndicatorImage) _loadIndicatorImage->color = color;
}

void SharedDebugTemplateUI::Awake() {
    // _loadIndicatorImage is left out of these checks because SetLoadIndicator accepts an overlay
    // without one.
    Utils::CheckObject(_debugPanel, "_debugPanel");
    Utils::CheckObject(_debugText, "_debugText");
    Utils::CheckObject(_bearingArrowImage, "_bearingArrowImage");
    Utils::CheckObject(_debugToggle, "_debugToggle");
    Utils::CheckObject(_axesToggle, "_axesToggle");
    Utils::CheckObject(_quit, "_quit");
}

void SharedDebugTemplateUI::Start() {
    // A component handed over through SetOrvaneARMain before Start spares the search; the second
    // test catches a search that found nothing.
    if (!_orvaneARMain) _orvaneARMain = SharedTemplateTools::FindOrvaneARMain();
    if (!_orvaneARMain) throw NullReferenceError("Unable to find OrvaneARMain component in scene");
}

}  // namespace Templates::Shared
