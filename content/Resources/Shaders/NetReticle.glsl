// Four white arcs, which close into a glowing golden ring over a butterfly that is worth catching.
uniform int _isBirdInFrame;

vec4 Shade() {
    float lit = float(_isBirdInFrame);
    vec2 point = 2.0 * Uv - 1.0;
    float radius = 0.7 + lit * 0.03 * sin(9.0 * Time);
    float fromRing = abs(length(point) - radius);
    float intoGap = (1.0 - lit) * max(0.26 - min(abs(point.x), abs(point.y)), 0.0);
    float fromLine = length(vec2(fromRing, intoGap)) - mix(0.03, 0.045, lit);
    if (_isBirdInFrame == 0) fromLine = min(fromLine, length(point) - 0.035);

    float line = 1.0 - smoothstep(-0.008, 0.008, fromLine);
    float edge = 1.0 - smoothstep(0.016, 0.032, fromLine);
    float glow = lit * 0.7 * (1.0 - smoothstep(0.0, 0.2, fromLine));
    vec3 ink = mix(vec3(1.0), vec3(1.0, 0.76, 0.05), lit);
    vec3 rim = mix(vec3(0.2, 0.15, 0.42), mix(vec3(1.0, 0.9, 0.3), vec3(1.0), edge), lit);
    return vec4(mix(rim, ink, line), max(max(line, edge * mix(0.6, 1.0, lit)), glow) * Tint.a);
}
