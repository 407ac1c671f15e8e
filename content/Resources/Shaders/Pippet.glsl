// Only half shaded, since birds are mostly seen from below and must stay bright against the town.
vec4 Shade() {
    vec4 base = BaseColor();
    return vec4(mix(base.rgb, Lit(base.rgb), 0.55), base.a);
}
