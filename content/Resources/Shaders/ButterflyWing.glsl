// Paints a wing from its pattern: red stands for the main colour, green for the second, blue for white, black for the rim.
uniform vec4 _main;
uniform vec4 _second;
uniform vec4 _rim;
// How brightly a band of light runs over the wing.
uniform float _shimmer;

vec4 Shade() {
    vec4 pattern = BaseColor();
    float rim = max(1.0 - pattern.r - pattern.g - pattern.b, 0.0);
    vec3 color = pattern.r * _main.rgb + pattern.g * _second.rgb + pattern.b + rim * _rim.rgb;
    float band = smoothstep(0.8, 1.0, sin(4.0 * (Uv.x + Uv.y) - 5.0 * Time));
    return vec4(mix(color, vec3(1.0, 1.0, 0.9), _shimmer * band), pattern.a);
}
