/*
 * Keeps one table of flags for the process, fills it from JSON and answers whether a flag is on. A
 * load parses the whole text before it merges flag by flag, so a later definition replaces an
 * earlier one. A first definition takes effect at once, while a redefinition that requires a
 * restart makes the flag read as inactive. Expiry only leads to warnings and does not change the
 * answer.
 */
#include "ar/flags/FeatureFlagManager.h"

#include <chrono>

#include "engine/platform/Clock.h"

namespace Orvane::AR::FeatureFlagManager {
namespace {

struct Table {
    FlagMap flags;
};

FeatureFlag* Find(std::string_view name) {
    for (auto& [key, flag] : Global<Table>().flags) {
        if (EqualsIgnoringCase(key, name)) return &flag;
    }
    return nullptr;
}

/// Reads 2030-12-31, 2030/12/31 and the device's own 12/31/2030. A time of day behind it is passed over.
std::optional<std::chrono::sys_days> ParseDate(std::string_view text) {
    text = Trim(text);
    // "12/31/2030 08:00" is cut at the space and becomes "12-31-2030". The pieces below are views
    // into this string, so it has to outlive them.
    const std::string date = ReplaceAll(text.substr(0, text.find_first_of("T ")), "/", "-");
    std::vector<std::string_view> pieces = Split(date, '-');
    if (pieces.size() != 3) return std::nullopt;
    // Four characters in the last place mark the month-first form: 12, 31, 2030 is reordered to
    // 2030, 12, 31.
    if (pieces[2].size() == 4) pieces = {pieces[2], pieces[0], pieces[1]};
    if (pieces[0].size() != 4 || pieces[1].size() > 2 || pieces[2].size() > 2) return std::nullopt;

    const std::optional<int> year = ParseInt(pieces[0]), month = ParseInt(pieces[1]), day = ParseInt(pieces[2]);
    if (!year || !month || !day) return std::nullopt;
    const std::chrono::year_month_day parsed = std::chrono::year(*year) / *month / *day;
    // `ok` turns down days that do not exist, such as 2030-02-30.
    return parsed.ok() ? std::optional<std::chrono::sys_days>(parsed) : std::nullopt;
}

void WarnIfExpired(const FeatureFlag& flag) {
    if (ExpiresAfterToday(flag.expiresAfter)) Log::Warning("Feature flag '{}' is expired.", flag.name);
}

void Merge(const FeatureFlag& flag) {
    if (FeatureFlag* known = Find(flag.name)) {
        *known = flag;
        // Has to follow the assignment, which overwrites the mark along with everything else.
        known->SetNeedsRestart(flag.requiresRestart);
    } else {
        // Appending to a deque leaves references to its elements valid, so pointers from
        // `GetFeatureFlag` survive later loads. A vector would break that.
        Global<Table>().flags.emplace_back(flag.name, flag);
    }
    WarnIfExpired(flag);
}

}  // namespace

const FlagMap& FeatureFlags() {
    return Global<Table>().flags;
}

void LoadResourceFeatureFlags(std::string_view resourceName) {
    const std::optional<std::string> json = Resources::ReadBytes(resourceName, ".json");
    if (!json) return Log::Warning("Unable to load FeatureFlags at: {}.", resourceName);
    LoadFeatureFlags(*json);
}

void LoadFeatureFlags(std::string_view json) {
    const auto root = Trim(json).empty() ? std::nullopt : FromJsonText<std::optional<FeatureFlagsRoot>>(json);
    if (!root) throw NullReferenceError(fmt::format("Unable to deserialize `FeatureFlagsRoot` with JSON: {}", json));
    for (const std::optional<FeatureFlag>& flag : root->featureFlags) {
        // Empty entries in the list are skipped.
        if (flag) Merge(*flag);
    }
}

FeatureFlag* GetFeatureFlag(std::string_view featureFlagName) {
    FeatureFlag* const flag = Find(featureFlagName);
    if (!flag) Log::Warning("Feature flag '{}' not found.", featureFlagName);
    return flag;
}

bool IsActive(std::string_view featureFlagName) {
    const FeatureFlag* const flag = GetFeatureFlag(featureFlagName);
    if (!flag) return false;
    WarnIfExpired(*flag);
    if (!flag->active) return false;
    if (flag->NeedsRestart()) {
        Log::Warning(
            "Feature flag '{}' requires restart to be active. Please restart the application to enable this feature.",
            flag->name);
    }
    return !flag->NeedsRestart();
}

bool ExpiresAfterToday(std::string_view expiresAfter) {
    using namespace std::chrono;
    if (expiresAfter.empty()) return false;
    const std::optional<sys_days> lastDay = ParseDate(expiresAfter);
    // A date that cannot be read counts as not expired.
    if (!lastDay) {
        Log::Warning("Unable to parse expiration date: {}.", expiresAfter);
        return false;
    }
    const sys_time<milliseconds> now{milliseconds(CurrentPlatform().clock->UtcMilliseconds())};
    // A flag dated 2030-12-31 lasts through the whole of that day and is expired from 2031-01-01
    // 00:00 UTC.
    return *lastDay < floor<days>(now);
}

}  // namespace Orvane::AR::FeatureFlagManager
