// Turning rays on a disc, within a ring of chasing bulbs.
const float Turn = 6.2831853;
const float Rays = 12.0;
const float Bulbs = 36.0;
const float BulbRing = 0.9;

vec4 Shade() {
    vec2 place = 2.0 * Uv - 1.0;
    float radius = length(place);
    float around = atan(place.y, place.x) / Turn;

    float ray = smoothstep(0.23, 0.27, abs(fract(around * Rays + 0.25 * Time) - 0.5));
    vec3 color = Tint.rgb * (1.0 - 0.3 * radius) + 0.13 * ray;
    color = mix(color, vec3(1.0, 0.85, 0.75), 0.5 * (1.0 - smoothstep(0.0, 0.7, radius)));

    float bulb = around * Bulbs;
    float toBulb = length(vec2((fract(bulb) - 0.5) * Turn * BulbRing / Bulbs, radius - BulbRing));
    float lit = step(0.6, fract(floor(bulb) / 3.0 + 1.5 * Time));
    color += vec3(0.5, 0.4, 0.1) * lit * (1.0 - smoothstep(0.02, 0.08, toBulb));
    vec3 glass = mix(vec3(1.0, 0.72, 0.25), vec3(1.0, 1.0, 0.9), lit);
    return vec4(mix(glass, color, smoothstep(0.028, 0.036, toBulb)), 1.0);
}
