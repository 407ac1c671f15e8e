// Cream stripes round a turned shape, between those of its own colour.
uniform float _stripes;
uniform float _twist;

vec4 Shade() {
    float place = Uv.x * _stripes + WorldPosition.y * _twist;
    float edge = fwidth(place);
    float cream = smoothstep(0.25 - edge, 0.25 + edge, abs(fract(place) - 0.5));
    return vec4(Lit(mix(Tint.rgb, vec3(1.0, 0.96, 0.89), cream)), 1.0);
}
