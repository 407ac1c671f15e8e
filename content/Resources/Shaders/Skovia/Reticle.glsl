// When a photo last failed.
uniform float _timeOfPicture;
uniform int _isBirdInFrame;
uniform int _cameraCooldown;

const vec3 Searching = vec3(1.0);
const vec3 Found = vec3(0.30, 0.95, 0.45);
const vec3 Failed = vec3(1.0, 0.33, 0.40);
const vec3 Outline = vec3(0.20, 0.15, 0.36);

// The distance to the middle line of four rounded brackets, `reach` from the centre.
float Brackets(vec2 place, float reach) {
    const float Radius = 0.16;
    const float Arm = 0.12;
    vec2 corner = abs(place) - (reach - Radius);
    if (corner.y > corner.x) corner = corner.yx;
    if (corner.y > 0.0) return abs(length(corner) - Radius);
    return distance(corner, vec2(Radius, max(corner.y, -Arm)));
}

vec4 Shade() {
    float sinceFailure = Time - _timeOfPicture;
    float failure = 1.0 - smoothstep(0.35, 0.6, sinceFailure);
    bool isReady = _cameraCooldown == 0;
    bool hasBird = isReady && _isBirdInFrame == 1;

    // It shakes its head at a failure, and closes in on a bird.
    vec2 place = 2.0 * Uv - 1.0;
    place.x += 0.07 * failure * sin(40.0 * sinceFailure);
    float reach = hasBird ? 0.68 + 0.02 * sin(12.0 * Time) : 0.78;
    float edge = min(Brackets(place, reach) - (hasBird ? 0.04 : 0.03), length(place) - 0.025);

    float pixel = fwidth(place.y);
    vec3 color = mix(hasBird ? Found : Searching, Failed, failure);
    float opacity = isReady ? 1.0 : max(failure, 0.35);
    return vec4(mix(color, Outline, smoothstep(-pixel, pixel, edge)),
                opacity * (1.0 - smoothstep(-pixel, pixel, edge - 0.014)));
}
