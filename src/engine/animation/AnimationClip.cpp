/*
 * Reads a keyframe clip from JSON and turns its named tracks into curves. Describe reads the
 * length and the loop flag first, then passes the tracks to TracksOf, which splits a name into
 * target and property and lets a TrackReader gather the keys. That order matters, because key
 * times are checked and spread against the length, and the curve is built with the loop flag. A
 * path yields two tracks that share one curve: a position and a heading.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/content/Codecs.h"
#include "engine/core/Text.h"

namespace Engine {
namespace {

using Property = AnimationClip::Property;
using Track = AnimationClip::Track;

constexpr std::string_view PathProperty = "path";

Property ReadProperty(const JsonCursor& from, std::string_view name) {
    if (name == "position" || name == PathProperty) return Property::Position;
    if (name == "rotation") return Property::Rotation;
    if (name == "scale") return Property::Scale;
    if (name == "active") return Property::Active;
    from.Fail("a track's name ends in .position, .path, .rotation, .scale or .active");
}

/// Gathers one track's keys and options, which may come in any order.
class TrackReader {
public:
    TrackReader(const AnimationClip& clip, Track& track, Interpolation usual)
        : _clip(clip), _track(track), _interpolation(usual) {}

    void Read(const JsonCursor& from) {
        if (from.Value().IsArray()) {
            ReadEvenKeys(from);
        } else {
            ReadMembers(from);
        }
        // Sorting by time makes equal times neighbours, which the duplicate check below relies on.
        // It compares numbers, not names, so keys called "0.5" and "0.50" clash.
        std::ranges::sort(_keys, {}, &KeyframeCurve::Key::time);
        if (_keys.empty()) from.Fail("a track needs a key");
        if (std::ranges::adjacent_find(_keys, {}, &KeyframeCurve::Key::time) != _keys.end())
            from.Fail("two keys share a time");
        // A track with a period repeats even when its clip does not loop.
        _track.curve = KeyframeCurve(_keys, _interpolation, _clip.loop || _track.period > 0);
    }

private:
    void ReadMembers(const JsonCursor& from) {
        // The period is read ahead of the other members because Duration depends on it. Otherwise
        // a "values" list or a timed key that came first would be measured against the clip's
        // length.
        if (from.Value().Find("period")) {
            ReadValue(from.Member("period"), _track.period);
            if (_track.period <= 0) from.Member("period").Fail("it must be above 0");
        }
        for (const auto& [name, value] : from.AsObject()) {
            const JsonCursor member = from.Member(name, value);
            if (name == "curve") {
                ReadValue(member, _interpolation);
            } else if (name == "values") {
                ReadEvenKeys(member);
            } else if (name != "period") {
                ReadKey(member, TimeOf(member, name));
            }
        }
    }

    float TimeOf(const JsonCursor& member, std::string_view name) const {
        const std::optional<float> time = ParseFloat(name);
        // A misspelt option also ends up here: it is no number, so it fails with the list of
        // accepted names.
        if (time && *time >= 0 && *time <= Duration()) return *time;
        member.Fail("expected a time from 0 to " + ToText(Duration()) + ", or one of curve, period, values");
    }

    void ReadEvenKeys(const JsonCursor& list) {
        const std::size_t count = list.AsArray().size();
        for (std::size_t i = 0; i < count; ++i) {
            // Five values over 8 seconds land at 0, 2, 4, 6 and 8. The first is set to 0 outright,
            // which keeps a list of one from dividing by zero.
            ReadKey(list.Element(i), i == 0 ? 0 : Duration() * (static_cast<float>(i) / (count - 1)));
        }
    }

    void ReadKey(const JsonCursor& from, float time) {
        KeyframeCurve::Key& key = _keys.emplace_back(KeyframeCurve::Key{time});
        if (_track.property != Property::Active) return ReadValue(from, key.value);
        bool active = false;
        ReadValue(from, active);
        // The flag fills the whole vector with 1 or 0, so an active track can use the same curve
        // type as the others.
        key.value = Vec3(active);
    }

    float Duration() const { return _track.period > 0 ? _track.period : _clip.length; }

    const AnimationClip& _clip;
    Track& _track;
    Interpolation _interpolation;
    std::vector<KeyframeCurve::Key> _keys;
};

/// The "tracks" of a clip whose other fields have been read.
struct TracksOf {
    AnimationClip& clip;

    void Add(std::string_view name, const JsonCursor& from) const {
        // The last dot counts: "Arm.L.rotation" has the target "Arm.L", and ".scale" an empty one.
        // A name without a dot gets an empty property, which ReadProperty refuses.
        const std::size_t dot = name.rfind('.');
        const std::string_view property = dot == name.npos ? "" : name.substr(dot + 1);
        const bool isPath = property == PathProperty;

        Track track{std::string(name.substr(0, dot)), ReadProperty(from, property)};
        const Interpolation usual = track.property == Property::Active ? Interpolation::Step
                                    : isPath                           ? Interpolation::Flowing
                                                                       : Interpolation::Smooth;
        TrackReader(clip, track, usual).Read(from);
        clip.tracks.push_back(track);
        // Has to follow Read, which fills in the period and the curve that are copied here.
        if (isPath) clip.tracks.push_back({track.target, Property::Rotation, true, track.period, track.curve});
    }
};

}  // namespace

template <>
struct Codec<TracksOf> {
    static void Read(const JsonCursor& from, const TracksOf& tracks) {
        for (const auto& [name, value] : from.AsObject()) tracks.Add(name, from.Member(name, value));
    }
};

void AnimationClip::Describe(Fields& fields) {
    fields.Required("length", length);
    fields.Check(length > 0, "length", "it must be above 0");
    fields("loop", loop);
    TracksOf ownTracks{*this};
    fields("tracks", ownTracks);
}

}  // namespace Engine
