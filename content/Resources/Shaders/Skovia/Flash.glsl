// When the shutter was last pressed.
uniform float _timeOfPicture;

// Brightest at the edges, so that the bird stays in sight.
vec4 Shade() {
    float left = clamp(1.0 - (Time - _timeOfPicture) / 0.35, 0.0, 1.0);
    vec2 fromMiddle = Uv - 0.5;
    return vec4(1.0, 1.0, 0.96, left * left * (0.6 + 1.2 * dot(fromMiddle, fromMiddle)));
}
