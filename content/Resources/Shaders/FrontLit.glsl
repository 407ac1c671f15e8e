// Lit from above the viewer instead of by the sun, so that it is as bright at one location as at another.
vec4 Shade() {
    vec3 toLight = normalize(normalize(CameraPosition - WorldPosition) + vec3(0.0, 0.7, 0.0));
    float light = smoothstep(-0.2, 1.0, dot(Normal, toLight));
    return vec4(Tint.rgb * mix(vec3(0.64, 0.6, 0.7), vec3(1.04, 1.02, 0.98), light), Tint.a);
}
