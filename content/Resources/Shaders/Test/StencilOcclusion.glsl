// Puts the camera image back over the scene wherever the mask is white.

uniform sampler2D _MaskTexture;
uniform sampler2D _BackgroundTexture;
uniform int _ShowMaskOnly;
// From the viewport to the mask, which lies as the camera's sensor does.
uniform mat4 _LudraDisplayTransform;

vec4 Shade() {
    float person = Sample(_MaskTexture, (_LudraDisplayTransform * vec4(Uv, 0.0, 1.0)).xy).r;
    if (_ShowMaskOnly != 0) return vec4(vec3(person), 1.0);
    return mix(BaseColor(), Sample(_BackgroundTexture, Uv), person);
}
