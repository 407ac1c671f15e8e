/*
 * Sends the endpoint's queued requests from Update, with at most one under way. Enabling or
 * disabling the component also flips the global flag that decides whether new timers measure
 * anything.
 */
#include "ar/metrics/AnalyticsHandler.h"

#include "ar/metrics/AnalyticsEndpoint.h"

namespace Orvane::AR {

void AnalyticsHandler::Awake() {
    if (!AnalyticsEndpoint::IsConfigured()) SetEnabled(false);
}

void AnalyticsHandler::OnEnable() {
    Log::Info("Datadog Analytics Reporting Enabled");
    AnalyticsEndpoint::SetEnabled(true);
}

void AnalyticsHandler::OnDisable() {
    Log::Info("Datadog Analytics Reporting Disabled");
    AnalyticsEndpoint::SetEnabled(false);
}

void AnalyticsHandler::Update() {
    if (_asyncOperation) {
        if (!_asyncOperation->IsOver()) return;

        const HttpResponse& response = _asyncOperation->Response();
        // A failed request is logged and dropped, not queued again.
        if (!response.Succeeded()) Log::Error("Request failed: {}", response.error);
        Log::Info("Request Data: {}", response.body);
        _asyncOperation.reset();
    }
    // Reached in the same update in which the last request ended.
    if (std::optional<HttpRequest> next = AnalyticsEndpoint::TryGetNextRequest())
        _asyncOperation.emplace(std::move(*next));
}

}  // namespace Orvane::AR
