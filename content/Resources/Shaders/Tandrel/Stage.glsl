// The stage has lamps of its own, so that the show is as bright with the sun behind it.
// A turned shape may have cream stripes, between those of its own colour.
uniform float _stripes;
uniform float _twist;

vec4 Shade() {
    float place = Uv.x * _stripes + WorldPosition.y * _twist;
    float edge = fwidth(place) + 0.001;
    float own = smoothstep(0.25 - edge, 0.25 + edge, abs(fract(place) - 0.5));
    vec3 color = mix(vec3(1.0, 0.96, 0.89), Tint.rgb, own);

    vec3 toLamps = normalize(CameraPosition - WorldPosition + vec3(0.0, 3.0, 0.0));
    float lamps = 0.62 + 0.44 * max(dot(normalize(Normal), toLamps), 0.0);
    return vec4(max(Lit(color), color * lamps), 1.0);
}
