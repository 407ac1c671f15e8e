// A turned shape with cream stripes, between those of its own colour.
uniform float _stripes;
uniform float _twist;

vec4 Shade() {
    float place = Uv.x * _stripes + WorldPosition.y * _twist;
    float edge = fwidth(place) + 0.001;
    float own = smoothstep(0.25 - edge, 0.25 + edge, abs(fract(place) - 0.5));
    vec3 color = mix(vec3(1.0, 0.96, 0.89), Tint.rgb, own);
    return vec4(Lit(color), 1.0);
}
